/*
 * Holds the whole web page as one string, with its style and script inline, so the server needs no
 * files on disk. In the browser, load() takes the country from the page's own query string,
 * fetches the JSON once and hands each list to fill(), which rebuilds one table body. The form has
 * no script of its own: submitting it reloads the page with "?country=..." and load() runs again.
 * A reply with an error status, such as one for a bad country, shows the failure text instead of
 * the lists.
 */
#include "LeaderboardPage.h"

namespace zorvik::server {

// Returns a pointer to a string literal, so it stays valid for the life of the program and the
// caller must not free it.
const char* LeaderboardPageHtml() {
  // The ids in the markup and those in the script must change together, since fill() looks up "#"
  // + id + " tbody". The multiplayer header has one more column to match the cell added by
  // `withWins`. `data-loaded` is set only after all three tables are filled, so it marks a
  // finished page. The text may hold quotes and brackets freely, but not the closing sequence of
  // the raw string, a bracket followed by html and a quote.
  return R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Zorvik leaderboard</title>
<style>
body { font-family: sans-serif; background: #0b2a46; color: #f4f4f4; margin: 0; padding: 1em; }
h1 { margin: 0 0 .5em; }
section { display: inline-block; vertical-align: top; margin: 0 1em 1em 0; min-width: 18em; }
table { border-collapse: collapse; width: 100%; }
td, th { padding: .25em .5em; text-align: left; }
tr:nth-child(even) td { background: #12395e; }
td.score, th.score { text-align: right; }
img { width: 32px; height: 32px; vertical-align: middle; border-radius: 4px; }
#status { color: #ffd34d; }
</style>
</head>
<body>
<h1>Zorvik leaderboard</h1>
<p id="status">Loading...</p>
<form id="pick"><label>Country <input id="country" name="country" size="3" maxlength="2"></label>
<button type="submit">Show</button></form>
<section><h2>World</h2><table id="world"><thead><tr><th>#</th><th></th><th>Name</th><th class="score">Score</th></tr></thead><tbody></tbody></table></section>
<section><h2 id="countryTitle">Country</h2><table id="countryTable"><thead><tr><th>#</th><th></th><th>Name</th><th class="score">Score</th></tr></thead><tbody></tbody></table></section>
<section><h2>Multiplayer</h2><table id="multiplayer"><thead><tr><th>#</th><th></th><th>Name</th><th class="score">Wins</th><th class="score">Score</th></tr></thead><tbody></tbody></table></section>
<script>
"use strict";
function cell(row, text, cls) {
  const td = document.createElement("td");
  td.textContent = text;
  if (cls) td.className = cls;
  row.appendChild(td);
}
function fill(id, rows, withWins) {
  const body = document.querySelector("#" + id + " tbody");
  body.replaceChildren();
  rows.forEach((entry, index) => {
    const row = document.createElement("tr");
    row.className = "entry";
    cell(row, String(index + 1));
    const pic = document.createElement("td");
    const img = document.createElement("img");
    img.alt = "";
    img.src = entry.avatar;
    pic.appendChild(img);
    row.appendChild(pic);
    cell(row, entry.name, "name");
    if (withWins) cell(row, String(entry.win), "score");
    cell(row, String(entry.score), "score");
    body.appendChild(row);
  });
}
async function load() {
  const params = new URLSearchParams(location.search);
  const country = params.get("country") || "";
  document.getElementById("country").value = country;
  const query = country ? "?country=" + encodeURIComponent(country) : "";
  try {
    const reply = await fetch("/api/leaderboard.json" + query);
    if (!reply.ok) throw new Error("HTTP " + reply.status);
    const data = await reply.json();
    fill("world", data.world, false);
    fill("countryTable", data.country, false);
    fill("multiplayer", data.multiplayer, true);
    document.getElementById("countryTitle").textContent = data.countryCode ? "Country " + data.countryCode : "Country";
    document.getElementById("status").textContent = "";
    document.body.setAttribute("data-loaded", "yes");
  } catch (error) {
    document.getElementById("status").textContent = "The leaderboard could not be loaded.";
  }
}
load();
</script>
</body>
</html>
)html";
}

}  // namespace zorvik::server
