#!/usr/bin/env python3
"""Writes made-up whole seasons of a 30-club league in the scores-and-lines
CSV layout that gzr-data imports (one row a game: 17 weeks of 13 to 15
games, then 4 + 4 + 2 + 1 play-off games). Clubs, strengths, lines
and scores come from a seeded generator; the same arguments give the same
file.

    tools/season_csv.py FIRST_YEAR [LAST_YEAR] [--seed N] > seasons.csv
"""

import datetime
import random
import sys

CLUBS = [  # name, abbreviation
    ("Arizona Cardinals", "ARI"), ("Atlanta Falcons", "ATL"), ("Baltimore Ravens", "BAL"),
    ("Buffalo Bills", "BUF"), ("Carolina Panthers", "CAR"), ("Chicago Bears", "CHI"),
    ("Cincinnati Bengals", "CIN"), ("Dallas Cowboys", "DAL"), ("Denver Broncos", "DEN"),
    ("Detroit Lions", "DET"), ("Green Bay Packers", "GB"), ("Indianapolis Colts", "IND"),
    ("Jacksonville Jaguars", "JAX"), ("Kansas City Chiefs", "KC"), ("Miami Dolphins", "MIA"),
    ("Minnesota Vikings", "MIN"), ("New England Patriots", "NE"), ("New Orleans Saints", "NO"),
    ("New York Giants", "NYG"), ("New York Jets", "NYJ"), ("Oakland Raiders", "OAK"),
    ("Philadelphia Eagles", "PHI"), ("Pittsburgh Steelers", "PIT"), ("St. Louis Rams", "LAR"),
    ("San Diego Chargers", "LAC"), ("San Francisco 49ers", "SF"), ("Seattle Seahawks", "SEA"),
    ("Tampa Bay Buccaneers", "TB"), ("Tennessee Oilers", "TEN"), ("Washington Redskins", "WAS"),
]
HEADER = ("schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
          "score_away,team_away,team_favorite_id,spread_favorite,over_under_line,stadium,"
          "stadium_neutral,weather_temperature,weather_wind_mph,weather_humidity,weather_detail")


def rounds(n, rng):
    """A round robin of n clubs by the circle method: n - 1 rounds of n / 2 games."""
    order = list(range(n))
    rng.shuffle(order)
    result = []
    for _ in range(n - 1):
        result.append([(order[i], order[n - 1 - i]) for i in range(n // 2)])
        order = [order[0], order[-1]] + order[1:-1]
    return result


def with_byes(weeks, rng):
    """Takes two games out of each of weeks 4 to 11 (one from week 11), each
    club sitting out one week at most: weeks of 13 to 15 games."""
    result = [list(w) for w in weeks]
    had_bye = set()
    for week in range(3, 11):
        free = [g for g in result[week] if g[0] not in had_bye and g[1] not in had_bye]
        for game in rng.sample(free, min(len(free), 1 if week == 10 else 2)):
            result[week].remove(game)
            had_bye.update(game)
    return result


def half(x):
    return round(x * 2) / 2


def number(x):
    return ("%.1f" % x).rstrip("0").rstrip(".")


def game_row(rng, strength, date, season, week, home, away, neutral=False):
    edge = strength[home] - strength[away] + (0 if neutral else 2.5)
    spread = half(edge + rng.gauss(0, 1.5))
    total = half(41 + rng.gauss(0, 3))
    margin = edge + rng.gauss(0, 13)
    points = max(6, total + rng.gauss(0, 10))
    home_score = max(0, int(round((points + margin) / 2)))
    away_score = max(0, int(round((points - margin) / 2)))
    if home_score == away_score:
        home_score += 3
    if home_score == 0 and away_score == 0:
        home_score = 3
    if spread == 0:
        favourite, spread_text = "PICK", "0"
    else:
        favourite = CLUBS[home if spread > 0 else away][1]
        spread_text = "-" + number(abs(spread))
    return ",".join([
        "%d/%d/%d" % (date.month, date.day, date.year), str(season), str(week),
        "TRUE" if isinstance(week, str) else "FALSE", CLUBS[home][0], str(home_score),
        str(away_score), CLUBS[away][0], favourite, spread_text, number(total),
        CLUBS[home][0].split()[-1] + " Stadium", "TRUE" if neutral else "FALSE",
        str(rng.randint(20, 90)), str(rng.randint(0, 20)), "", ""]), home_score > away_score


def season_rows(season, rng):
    strength = [rng.gauss(0, 4) for _ in CLUBS]
    schedule = with_byes(rounds(len(CLUBS), rng)[:17], rng)
    # The first Sunday of September, or the last one of August.
    start = datetime.date(season, 9, 7)
    start -= datetime.timedelta(days=(start.weekday() + 1) % 7)
    rows = []
    wins = [0] * len(CLUBS)
    for week, games in enumerate(schedule, start=1):
        sunday = start + datetime.timedelta(weeks=week - 1)
        for i, (a, b) in enumerate(games):
            home, away = (a, b) if rng.random() < 0.5 else (b, a)
            day = sunday + datetime.timedelta(days=1 if i == len(games) - 1 else 0)
            row, home_won = game_row(rng, strength, day, season, week, home, away)
            wins[home if home_won else away] += 1
            rows.append(row)
    # The play-offs: the twelve best clubs, seeded by wins.
    seeds = sorted(range(len(CLUBS)), key=lambda t: (-wins[t], -strength[t]))[:12]
    sunday = start + datetime.timedelta(weeks=17)
    alive = seeds[:4]
    pairs = [(seeds[4], seeds[11]), (seeds[5], seeds[10]), (seeds[6], seeds[9]),
             (seeds[7], seeds[8])]
    for name, count in (("Wildcard", 4), ("Division", 4), ("Conference", 2), ("Superbowl", 1)):
        winners = []
        for home, away in pairs[:count]:
            neutral = name == "Superbowl"
            day = sunday + datetime.timedelta(weeks=1 if neutral else 0)
            row, home_won = game_row(rng, strength, day, season, name, home, away, neutral)
            rows.append(row)
            winners.append(home if home_won else away)
        sunday += datetime.timedelta(weeks=1)
        if name == "Wildcard":
            field = alive + winners
            pairs = [(field[0], field[7]), (field[1], field[6]), (field[2], field[5]),
                     (field[3], field[4])]
        else:
            pairs = [(winners[i], winners[len(winners) - 1 - i])
                     for i in range(len(winners) // 2)]
    return rows


def main(args):
    seed = 1
    if "--seed" in args:
        i = args.index("--seed")
        seed = int(args[i + 1])
        del args[i:i + 2]
    first = int(args[0])
    last = int(args[1]) if len(args) > 1 else first
    rng = random.Random(seed)
    out = [HEADER]
    for season in range(first, last + 1):
        out.extend(season_rows(season, rng))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
