// zorvik-server: the score server the game posts to, with a web leaderboard.
#include "Fields.h"
#include "Schedule.h"
#include "ScoreServer.h"
#include "Store.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

using namespace zorvik::server;

namespace {

// The defaults named here are set in main()'s variables and in ServerOptions; a change there needs
// the same change in this text.
constexpr const char* kUsage =
    "usage: zorvik-server [--listen HOST:PORT] [--database FILE|postgresql://...]\n"
    "                     [--public-url URL] [--change-link URL] [--schedule FILE]\n"
    "                     [--posts-per-minute N] [--post-burst N] [--today YYYY-MM-DD]\n"
    "  --listen            address to serve (default 127.0.0.1:8787; port 0 picks a free one)\n"
    "  --database          SQLite file (default zorvik-scores.db) or a PostgreSQL URL\n"
    "  --public-url        base of the avatar addresses in list replies (default http://HOST:PORT)\n"
    "  --change-link       http or https address /Others/ChangeLink.php redirects to\n"
    "  --schedule          missions and challenges file; replaces the offers in the database\n"
    "                      (default: the offers stored there, the built-in schedule in a new one)\n"
    "  --posts-per-minute  score posts one client address may make a minute (default 30)\n"
    "  --post-burst        score posts one client address may make at once (default 10)\n"
    "  --today             fixed date for the schedule (default: today, UTC)\n";

// Writes `out` only on success and refuses zero, so neither posting limit can be set to nothing.
bool ParseNumber(const std::string& text, double& out) {
  const auto number = CheckCount(text, 1000000000);
  if (!number || *number < 1) return false;
  out = static_cast<double>(*number);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string listen = "127.0.0.1:8787", database = "zorvik-scores.db", scheduleFile, today;
  ServerOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Tested before the check for a value, because help is the one option that takes none.
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= argc) {
      std::cerr << "zorvik-server: " << arg << " needs a value (or is unknown)\n" << kUsage;
      return 2;
    }
    // Takes the next argument whatever it looks like: "--listen --database" makes "--database" the
    // listen value.
    const std::string value = argv[++i];
    // Some branches below store the value even when its check fails; the test of `ok` after them
    // ends the program before it is used.
    bool ok = true;
    if (arg == "--listen")
      listen = value;
    else if (arg == "--database")
      database = value;
    else if (arg == "--public-url")
      ok = IsWebAddress(value) && !value.ends_with("/"), options.publicUrl = value;
    else if (arg == "--change-link")
      ok = IsWebAddress(value), options.changeLink = value;
    else if (arg == "--schedule")
      scheduleFile = value;
    else if (arg == "--posts-per-minute")
      ok = ParseNumber(value, options.postsPerMinute);
    else if (arg == "--post-burst")
      ok = ParseNumber(value, options.postBurst);
    else if (arg == "--today")
      ok = DayNumber(value) >= 0, today = value;
    else {
      std::cerr << "zorvik-server: unknown option " << arg << "\n" << kUsage;
      return 2;
    }
    if (!ok) {
      std::cerr << "zorvik-server: bad value for " << arg << "\n";
      return 2;
    }
  }

  // Splits at the last colon, so a host with colons of its own keeps them. "localhost:8080" gives
  // colon 9, host "localhost" and port 8080.
  const auto colon = listen.rfind(':');
  const auto port = colon == std::string::npos ? std::nullopt : CheckCount(listen.substr(colon + 1), 65535);
  // A colon at 0 means an empty host.
  if (!port || colon == 0) {
    std::cerr << "zorvik-server: --listen wants HOST:PORT\n";
    return 2;
  }
  const std::string host = listen.substr(0, colon);

  Schedule schedule = Schedule::Default();
  if (!scheduleFile.empty()) {
    std::ifstream file(scheduleFile, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    // When the file cannot be read, Parse() is not called and `error` stays empty, which selects
    // the "cannot read" message.
    if (!file || !schedule.Parse(text.str(), scheduleFile, error)) {
      std::cerr << "zorvik-server: " << (error.empty() ? "cannot read " + scheduleFile : error) << "\n";
      return 2;
    }
  }
  if (today.empty()) {
    // Reads the clock at each call, so a server left running moves to the next day at midnight
    // UTC. 36 hours after the epoch, floor gives day 1.
    options.today = [] {
      using namespace std::chrono;
      return static_cast<long long>(floor<days>(system_clock::now()).time_since_epoch().count());
    };
  } else {
    const long long day = DayNumber(today);
    // Captures the number by value, since the function outlives this block.
    options.today = [day] { return day; };
  }

  std::string error;
  auto store = OpenStore(database, error);
  if (!store) {
    std::cerr << "zorvik-server: " << error << "\n";
    return 1;
  }

  // Stop on SIGINT or SIGTERM from a thread of its own: httplib's stop() is not
  // safe inside a signal handler.
  sigset_t stopSignals;
  // Blocked before the threads below start, because a new thread inherits the mask. The signals
  // then stay pending until sigwait() takes them instead of ending the process.
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the client has closed then returns an error instead of killing the
  // process.
  std::signal(SIGPIPE, SIG_IGN);

  // With no --public-url the address is filled in after Bind(), because port 0 gets its real
  // number only there.
  const bool autoUrl = options.publicUrl.empty();
  // The offers live in the store, so processes that share one database offer the
  // same: --schedule replaces them, and a store without any gets the built-in plan.
  if (!scheduleFile.empty() || !store->HasOffers().value_or(false)) {
    if (!store->SaveOffers(schedule.Entries())) {
      std::cerr << "zorvik-server: cannot store the schedule's offers in " << database << "\n";
      return 1;
    }
  }
  // Keeps a reference to the store; being declared later, the server is destroyed first.
  ScoreServer server(*store, options);
  const int bound = server.Bind(host, static_cast<int>(*port));
  if (bound <= 0) {
    std::cerr << "zorvik-server: cannot listen on " << listen << "\n";
    return 1;
  }
  // An IPv6 host needs brackets in a URL, or its colons would run into the port's.
  const std::string shownHost = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  const std::string address = "http://" + shownHost + ":" + std::to_string(bound);
  if (autoUrl) server.SetPublicUrl(address);
  // Captures locals by reference, so the thread must be joined before main() returns.
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
  });
  // Printed only after Bind(), so the port shown is the real one. The flush matters when stdout is
  // a pipe or a file, where the line would otherwise sit in the buffer.
  std::printf("zorvik-server: listening on %s\n", address.c_str());
  std::fflush(stdout);
  const bool ran = server.Run();
  // SIGTERM is blocked in that thread too, so sigwait() receives it and the default action does
  // not end the process.
  if (stopper.joinable()) {
    // Run() may also end on its own; wake the waiting thread so it can finish.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
  }
  // Exit code 1 stands for a failure at run time; 2, used above, for a bad command line or
  // schedule file.
  return ran ? 0 : 1;
}
