/*
 * Connects the HTTP routes to the store, for the game client and for the web leaderboard. The
 * constructor registers the routes, after which Bind must succeed before Run starts serving; Stop
 * ends Run from another thread. A request passes through Field and the checks in Fields, then the
 * store, and leaves as plain text for the game or JSON for the page. Handlers run on several
 * worker threads and share the store, the options and the post limiter. Bad input gets a 400 and a
 * store failure a 503.
 */
#include "ScoreServer.h"

#include "Avatar.h"
#include "Fields.h"
#include "LeaderboardPage.h"
#include "Schedule.h"

#include <httplib.h>

namespace zorvik::server {
namespace {

constexpr int kMaxInt32 = 2147483647;

void Refuse(httplib::Response& res, int status, const std::string& why) {
  res.status = status;
  res.set_content(why + "\n", "text/plain; charset=utf-8");
}

void Text(httplib::Response& res, const std::string& body) {
  res.set_content(body, "text/plain; charset=utf-8");
}

// A form field that must appear once; a repeated field is as suspect as a missing one.
std::optional<std::string> Field(const httplib::Request& req, const char* name) {
  if (req.get_param_value_count(name) != 1) return std::nullopt;
  return req.get_param_value(name);
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '<': out += "\\u003c"; break;  // keeps the reply inert if ever inlined in HTML
      case '>': out += "\\u003e"; break;
      case '&': out += "\\u0026"; break;
      default:
        if (c < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace

// posts_ reads options_ and not the parameter, which has been moved from by then, so options_ must
// stay declared before posts_ in the class. The routes capture `this`, so the object has to stay
// at one address while it serves.
ScoreServer::ScoreServer(Store& store, ServerOptions options)
    : store_(store),
      options_(std::move(options)),
      posts_(options_.postsPerMinute, options_.postBurst),
      http_(std::make_unique<httplib::Server>()) {
  Routes();
}

ScoreServer::~ScoreServer() = default;

// Returns the port in use, or -1 on failure. Port 0 lets the system choose a free one, and the
// result is then the only way to learn which.
int ScoreServer::Bind(const std::string& host, int port) {
  if (port == 0) return http_->bind_to_any_port(host.c_str());
  return http_->bind_to_port(host.c_str(), port) ? port : -1;
}

// Blocks until Stop is called or listening fails.
bool ScoreServer::Run() { return http_->listen_after_bind(); }

void ScoreServer::Stop() { http_->stop(); }

std::string ScoreServer::RowsText(const std::vector<ScoreRow>& rows) const {
  // The game reads "null" as no rows; each row is name;avatar;score and the
  // cleaned name can hold neither ";" nor a line feed.
  if (rows.empty()) return "null";
  std::string body;
  for (const ScoreRow& row : rows) {
    if (!body.empty()) body += '\n';
    // Gives rows such as "Ann;" + publicUrl + "/avatar/<key>.png;1200". The picture address is
    // built from the hashed identifier, and the line feed stands only between rows, so the body
    // does not end with one.
    body += row.name + ";" + options_.publicUrl + "/avatar/" + AvatarKey(row.idUser) + ".png;" +
            std::to_string(row.score);
  }
  return body;
}

void ScoreServer::Routes() {
  // httplib holds a worker for each kept-alive connection; a pool the size of the
  // cores would let a few idle clients stall everyone else.
  http_->new_task_queue = [] { return new httplib::ThreadPool(64); };
  http_->set_tcp_nodelay(true);  // small replies go out at once, not after a delayed ack
  // A connection is closed after 100 requests or two idle seconds, which gives its worker back to
  // the pool.
  http_->set_keep_alive_max_count(100);
  http_->set_keep_alive_timeout(2);
  http_->set_payload_max_length(kMaxBody);
  http_->set_read_timeout(10, 0);
  http_->set_write_timeout(10, 0);
  http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    Refuse(res, 500, "internal error");
  });
  // httplib calls this for error replies in general, including those made by Refuse, so only an
  // empty body is filled in, for example with "404" for an unknown path.
  http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) {
      res.set_content(std::to_string(res.status) + "\n", "text/plain; charset=utf-8");
    }
  });

  http_->Post("/PostScoreZK.php", [this](const httplib::Request& req, httplib::Response& res) {
    // Comes before the fields are read, so a post that is refused later still uses up one of the
    // address's tokens.
    if (!posts_.Allow(req.remote_addr, RateLimiter::Clock::now())) {
      Refuse(res, 429, "too many posts");
      return;
    }
    const auto table = Field(req, "table"), idUser = Field(req, "idUser"), name = Field(req, "name"),
               avatar = Field(req, "avatar"), score = Field(req, "score"), country = Field(req, "country"),
               win = Field(req, "win"), lose = Field(req, "lose"), fail = Field(req, "fail");
    // Field gives nullopt for a missing field and for a repeated one, so both end here.
    if (!table || !idUser || !name || !avatar || !score || !country || !win || !lose || !fail) {
      Refuse(res, 400, "missing field");
      return;
    }
    ScoreEntry entry;
    const auto checkedTable = CheckTable(*table);
    const auto checkedId = CheckIdUser(*idUser);
    const auto cleanName = CleanName(*name);
    const auto checkedAvatar = CheckAvatar(*avatar);
    const auto checkedCountry = CheckCountry(*country);
    const auto checkedScore = CheckCount(*score, kMaxInt32);
    // These counts are added to the stored totals, so the limit bounds how much one post can add.
    const auto checkedWin = CheckCount(*win, 1000000), checkedLose = CheckCount(*lose, 1000000),
               checkedFail = CheckCount(*fail, 1000000);
    // Nothing is stored unless all nine fields pass; there are no partial updates.
    if (!checkedTable || !checkedId || !cleanName || !checkedAvatar || !checkedCountry || !checkedScore ||
        !checkedWin || !checkedLose || !checkedFail) {
      Refuse(res, 400, "bad field");
      return;
    }
    entry.table = *checkedTable;
    entry.idUser = *checkedId;
    entry.name = *cleanName;
    entry.avatar = *checkedAvatar;
    entry.country = *checkedCountry;
    entry.score = *checkedScore;
    entry.win = *checkedWin;
    entry.lose = *checkedLose;
    entry.fail = *checkedFail;
    if (!store_.Post(entry)) {
      Refuse(res, 503, "storage unavailable");
      return;
    }
    Text(res, "Done");
  });

  // Builds one handler per list kind. The handler keeps its own copies of `this` and `kind`,
  // because it runs long after Routes has returned and its locals are gone.
  const auto list = [this](ListKind kind) {
    return [this, kind](const httplib::Request& req, httplib::Response& res) {
      const auto table = Field(req, "table"), limitText = Field(req, "limit");
      const auto checkedTable = table ? CheckTable(*table) : std::nullopt;
      const auto limit = limitText ? CheckLimit(*limitText) : std::nullopt;
      std::optional<std::string> country;
      // Only the country list reads this field; the other two ignore it even when it is posted.
      if (kind == ListKind::Country) {
        const auto field = Field(req, "country");
        country = field ? CheckCountry(*field) : std::nullopt;
      }
      if (!checkedTable || !limit || (kind == ListKind::Country && !country)) {
        Refuse(res, 400, "bad field");
        return;
      }
      // Players without a known country share no country list.
      if (kind == ListKind::Country && *country == "Null") {
        Text(res, "null");
        return;
      }
      const auto rows = store_.List(*checkedTable, kind, country.value_or(""), *limit);
      // Only a failed read is refused; an empty list goes on to RowsText and becomes "null".
      if (!rows) {
        Refuse(res, 503, "storage unavailable");
        return;
      }
      Text(res, RowsText(*rows));
    };
  };
  http_->Post("/GetScoreZK.php", list(ListKind::World));
  http_->Post("/GetScoreCountryZK.php", list(ListKind::Country));
  http_->Post("/GetDataMultiplayerZK.php", list(ListKind::Multiplayer));

  // Builds a handler that serves the record of one kind for the current day. It answers only when
  // the posted table equals the expected name exactly.
  const auto offer = [this](std::string kind, std::string table) {
    return [this, kind, table](const httplib::Request& req, httplib::Response& res) {
      const auto field = Field(req, "table");
      if (!field || *field != table) {
        Refuse(res, 400, "bad field");
        return;
      }
      // Read again for each request, as is the day, so the answer can change at midnight or after
      // a new plan is saved without restarting the server.
      const auto offers = store_.Offers(kind);
      if (!offers) {
        Refuse(res, 503, "storage unavailable");
        return;
      }
      Text(res, Schedule::RecordFor(*offers, kind, options_.today()));
    };
  };
  http_->Post("/GetMissions.php", offer("missions", "MissionsVund"));
  http_->Post("/GetChallenge.php", offer("challenge", "ChallengeVund"));

  const auto changeLink = [this](const httplib::Request&, httplib::Response& res) {
    if (options_.changeLink.empty()) {
      Refuse(res, 404, "no link configured");
      return;
    }
    // 302 marks the redirect as temporary, so clients come back here and follow a changed setting.
    res.set_redirect(options_.changeLink, 302);
  };
  http_->Get("/Others/ChangeLink.php", changeLink);
  http_->Post("/Others/ChangeLink.php", changeLink);

  // The pattern admits exactly the keys IsAvatarKey accepts, so other names under /avatar/ never
  // reach the drawing code. An empty result here therefore means the PNG could not be written.
  http_->Get(R"(/avatar/([0-9a-f]{16})\.png)", [](const httplib::Request& req, httplib::Response& res) {
    const std::string png = DrawAvatarPng(req.matches[1]);
    if (png.empty()) {
      Refuse(res, 404, "no such avatar");
      return;
    }
    // One day, 86400 seconds. Caching works because the picture depends only on the key in its
    // address.
    res.set_header("Cache-Control", "public, max-age=86400");
    res.set_content(png, "image/png");
  });

  http_->Get("/", [](const httplib::Request&, httplib::Response& res) {
    // The page carries its script and style inline, which 'self' alone would block. Images and
    // fetches fall back to 'self', so the avatar addresses in the JSON must stay on this host.
    res.set_header("Content-Security-Policy",
                   "default-src 'self'; script-src 'unsafe-inline'; style-src 'unsafe-inline'");
    res.set_content(LeaderboardPageHtml(), "text/html; charset=utf-8");
  });

  http_->Get("/api/leaderboard.json", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string table = "useZorvik";
    std::string code;
    // A missing or empty country means no country list was asked for, which is not an error; a
    // malformed one is refused, and so is "Null".
    if (req.has_param("country") && !req.get_param_value("country").empty()) {
      const auto country = CheckCountry(req.get_param_value("country"));
      if (!country || *country == "Null") {
        Refuse(res, 400, "bad country");
        return;
      }
      code = *country;
    }
    const auto world = store_.List(table, ListKind::World, "", 30);
    const auto multi = store_.List(table, ListKind::Multiplayer, "", 30);
    // Without a country the list is present but empty, because nullopt would be taken for a
    // storage failure just below.
    const auto local = code.empty() ? std::optional<std::vector<ScoreRow>>(std::vector<ScoreRow>())
                                    : store_.List(table, ListKind::Country, code, 30);
    // One failed list fails the whole reply, so the page never shows some tables as empty by
    // mistake.
    if (!world || !multi || !local) {
      Refuse(res, 503, "storage unavailable");
      return;
    }
    const auto rows = [this](const std::vector<ScoreRow>& list) {
      std::string out = "[";
      for (const ScoreRow& row : list) {
        // `out` starts as "[", so a length above 1 means a row is already there and needs a comma
        // after it.
        if (out.size() > 1) out += ",";
        out += "{\"name\":" + JsonString(row.name) +
               ",\"avatar\":" + JsonString("/avatar/" + AvatarKey(row.idUser) + ".png") +
               ",\"country\":" + JsonString(row.country) + ",\"score\":" + std::to_string(row.score) +
               ",\"win\":" + std::to_string(row.win) + ",\"lose\":" + std::to_string(row.lose) + "}";
      }
      return out + "]";
    };
    res.set_content("{\"countryCode\":" + JsonString(code) + ",\"world\":" + rows(*world) +
                        ",\"country\":" + rows(*local) + ",\"multiplayer\":" + rows(*multi) + "}",
                    "application/json");
  });
}

}  // namespace zorvik::server
