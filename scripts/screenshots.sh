#!/usr/bin/env bash
# Renews the README's screenshots in doc/screenshots/: both programs on a virtual display
# (xvfb-run), driven by xdotool as a user would, each picture cut to the windows shown.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != --inside ]; then
  ./scripts/build.sh
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside
fi

out=$PWD/doc/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config QT_LOGGING_RULES="qt.multimedia*=false"
cd "$work"

# Without a window manager the windows have no frames; the screen's black around them is cut away.
shot() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" -trim +repage -strip "$out/$1.png"
}
field() { # replaces the text of the field at x y
  xdotool mousemove "$1" "$2" click --repeat 3 1 key ctrl+a type --delay 20 "$3"
}

# The calculator: two straight pipes of a water line, each with the roughness asked for.
"$OLDPWD/build/pipalon/pipalon" & calculator=$!
sleep 3
field 582 87 "25"
for length in "12,5" "40"; do
  field 304 84 "$length"
  xdotool mousemove 357 168 click 1
  sleep 1
  xdotool key Return
  sleep 1
done
shot pipalon
# Qt's own buttons speak German too: the question before a new project (Datei, Neu).
xdotool mousemove 22 8 click 1
sleep 1
xdotool key Down Return
sleep 1
shot pipalon-frage
xdotool key Escape
sleep 0.5
# The system curve of the two pipes from 1 to 40 m³/h (Berechnen, its last item) with a small
# circulating pump entered through "Pumpenkennlinie..." (the fourth button): its operating point.
xdotool mousemove 282 8 click 1
sleep 0.5
xdotool key Up Return
sleep 1
xdotool key ctrl+a type --delay 20 "1"
xdotool key Tab ctrl+a type --delay 20 "40"
xdotool key Return
sleep 2
xdotool key Tab Tab Tab space
sleep 1
for point in "0 1,6" "20 1,4" "40 0,8"; do
  set -- $point
  xdotool type --delay 20 "$1"
  xdotool key Tab
  xdotool type --delay 20 "$2"
  xdotool key Tab
done
xdotool key Return
sleep 1.5
shot pipalon-pumpe
xdotool key Escape
sleep 0.5
kill "$calculator"
wait "$calculator" 2>/dev/null || true

# The trainer with a small library named on the command line, after one right answer.
printf '#Englische Vokabeln\r\ncar_Auto\r\ntree_Baum\r\nhouse_Haus\r\nbook_Buch\r\n' >"$work/vokabeln.bib"
"$OLDPWD/build/fragolo/fragolo" "$work/vokabeln.bib" & trainer=$!
sleep 3
xdotool mousemove 640 512 click 1   # the start picture, centred on the screen
sleep 2
shot fragolo
# One wrong answer, the solution window closed, then the round of the mistakes.
xdotool type --delay 30 "Buam"
xdotool key Return
sleep 1.5
xdotool mousemove 850 579 click 1   # the solution window's OK
sleep 1
xdotool mousemove 750 548 click 1   # "Fehler wiederholen"
sleep 1
shot fragolo-fehlerrunde
kill "$trainer"
wait "$trainer" 2>/dev/null || true

# The Lernkartei with a learning state of earlier days: a copy of the trainer in a folder of its
# own (its settings go beside it), the fourth order chosen, five records answered before (three of
# them due today), one due record answered.
mkdir -p "$work/lernkartei"
cp "$OLDPWD/build/fragolo/fragolo" "$work/lernkartei/"
printf 'Lernkartei=1\r\nBehaltensquote=90\r\nNeueFragenProTag=20\r\n' >"$work/lernkartei/lernkartei.set"
printf '#Englische Vokabeln\r\ncar_Auto\r\ntree_Baum\r\nhouse_Haus\r\nbook_Buch\r\ndog_Hund\r\ncat_Katze\r\nbird_Vogel\r\nfish_Fisch\r\n' >"$work/lernkartei.bib"
export XDG_DATA_HOME=$work/lernkartei-daten
/usr/bin/python3 - "$XDG_DATA_HOME/fragolo/lernstand.sqlite" "$work/lernkartei.bib" <<'PY'
import datetime, os, sqlite3, sys
path, library = sys.argv[1], sys.argv[2]
os.makedirs(os.path.dirname(path), exist_ok=True)
today = datetime.date.today().toordinal() + 1721425   # Julian day number
db = sqlite3.connect(path)
db.executescript("""
CREATE TABLE karten (id INTEGER PRIMARY KEY, frage TEXT NOT NULL, antwort TEXT NOT NULL,
  bibliothek TEXT NOT NULL, stabilitaet REAL NOT NULL, schwierigkeit REAL NOT NULL,
  erster_tag INTEGER NOT NULL, letzter_tag INTEGER NOT NULL, antworten INTEGER NOT NULL,
  fehler INTEGER NOT NULL, UNIQUE (frage, antwort));
CREATE TABLE antworten (karte INTEGER NOT NULL, zeit INTEGER NOT NULL, tag INTEGER NOT NULL,
  richtig INTEGER NOT NULL);
CREATE INDEX antworten_karte ON antworten (karte);
""")
for q, a, stability, last in [("car", "Auto", 3.2, 5), ("tree", "Baum", 2.3, 6), ("house", "Haus", 4.0, 4),
                              ("book", "Buch", 12.0, 1), ("dog", "Hund", 9.0, 2)]:
    db.execute("INSERT INTO karten (frage, antwort, bibliothek, stabilitaet, schwierigkeit, erster_tag, "
               "letzter_tag, antworten, fehler) VALUES (?, ?, ?, ?, 5.3, ?, ?, 2, 0)",
               (q, a, library, stability, today - 9, today - last))
db.commit()
PY
"$work/lernkartei/fragolo" "$work/lernkartei.bib" & trainer=$!
sleep 3
xdotool mousemove 640 512 click 1
sleep 2
xdotool type --delay 30 "Baum"
xdotool key Return
sleep 1.5
shot fragolo-lernkartei
kill "$trainer"
wait "$trainer" 2>/dev/null || true

# The ways of asking, chosen in Setup with the keyboard (Alt+P, then the option's key, Alt+O):
# by choice, as a flashcard turned with the space bar, and a typed answer whose wrong, missing
# and extra characters the solution window marks. A copy of the trainer in a folder of its own,
# whose settings (beside it) ask in forward order, so the questions are known.
printf '#Spanische Vokabeln\r\nSpanish_espa\xf1ol\r\nGerman_alem\xe1n\r\nhouse_casa\r\nplease_por favor\r\n' \
  >"$work/spanisch.bib"
mkdir -p "$work/wege"
cp "$OLDPWD/build/fragolo/fragolo" "$work/wege/"
printf ' 1 \r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n' >"$work/wege/fragolo.set"
setup() { # the keys to press in Setup before OK
  xdotool mousemove 640 330 click 1   # the general question: the main window takes the keys again
  sleep 0.5
  xdotool key alt+p
  sleep 1
  for key in "$@"; do xdotool key "$key"; sleep 0.3; done
  xdotool key alt+o
  sleep 1
  xdotool mousemove 640 330 click 1
  sleep 0.5
}
"$work/wege/fragolo" "$work/spanisch.bib" & trainer=$!
sleep 3
xdotool mousemove 640 512 click 1
sleep 2
setup alt+u
shot fragolo-auswahl
setup alt+t
xdotool key space
sleep 1
shot fragolo-karteikarte
xdotool key n   # not known: the next card, "German"
sleep 1
setup alt+i
xdotool key alt+w
xdotool type --delay 30 "lemann"
xdotool key Return
sleep 1.5
shot fragolo-markiert
xdotool key Return   # the solution window's OK
sleep 0.5
kill "$trainer"
wait "$trainer" 2>/dev/null || true
# The Lernverlauf of a library learnt for 60 days: a store with the answers of those days (the
# hard words answered wrongly again and again), opened with Alt+V.
printf '#Englische Vokabeln\r\n' >"$work/verlauf.bib"
for word in car:Auto tree:Baum house:Haus book:Buch dog:Hund cat:Katze bird:Vogel fish:Fisch \
            chair:Stuhl table:Tisch door:Tür window:Fenster street:Straße river:Fluss \
            mountain:Berg cloud:Wolke rain:Regen snow:Schnee squirrel:Eichhörnchen \
            thorough:gründlich; do
  printf '%s_%s\r\n' "${word%%:*}" "${word#*:}" | iconv -f UTF-8 -t WINDOWS-1252 >>"$work/verlauf.bib"
done
mkdir -p "$work/verlauf"
cp "$OLDPWD/build/fragolo/fragolo" "$work/verlauf/"
export XDG_DATA_HOME=$work/verlauf-daten
/usr/bin/python3 - "$XDG_DATA_HOME/fragolo/lernstand.sqlite" "$work/verlauf.bib" <<'PY'
import datetime, math, os, random, sqlite3, sys
path, library = sys.argv[1], sys.argv[2]
os.makedirs(os.path.dirname(path), exist_ok=True)
today = datetime.date.today().toordinal() + 1721425   # Julian day number
random.seed(7)
db = sqlite3.connect(path)
db.executescript("""
CREATE TABLE karten (id INTEGER PRIMARY KEY, frage TEXT NOT NULL, antwort TEXT NOT NULL,
  bibliothek TEXT NOT NULL, stabilitaet REAL NOT NULL, schwierigkeit REAL NOT NULL,
  erster_tag INTEGER NOT NULL, letzter_tag INTEGER NOT NULL, antworten INTEGER NOT NULL,
  fehler INTEGER NOT NULL, UNIQUE (frage, antwort));
CREATE TABLE antworten (karte INTEGER NOT NULL, zeit INTEGER NOT NULL, tag INTEGER NOT NULL,
  richtig INTEGER NOT NULL, faellig INTEGER);
CREATE INDEX antworten_karte ON antworten (karte);
""")
words = [line.split("_") for line in open(library, encoding="cp1252").read().splitlines()[1:]]
for n, (q, a) in enumerate(words[:16]):
    hard = q in ("squirrel", "thorough", "window")
    stability, day, due, answers, wrong = 1.0, today - 60 + n, None, 0, 0
    db.execute("INSERT INTO karten VALUES (?, ?, ?, ?, 1, 5, ?, ?, 0, 0)", (n + 1, q, a, library, day, day))
    while day <= today:
        right = random.random() < (0.35 if hard else 0.88)
        db.execute("INSERT INTO antworten VALUES (?, ?, ?, ?, ?)",
                   (n + 1, day * 1000, day, int(right), int(due is not None and day >= due)))
        answers, wrong = answers + 1, wrong + (not right)
        stability = stability * 2.3 if right else max(1.0, stability / 3)
        last, due = day, day + max(1, round(stability))
        day = due + random.choice((0, 0, 1))
    db.execute("UPDATE karten SET stabilitaet = ?, letzter_tag = ?, antworten = ?, fehler = ? WHERE id = ?",
               (stability, last, answers, wrong, n + 1))
db.commit()
PY
"$work/verlauf/fragolo" "$work/verlauf.bib" & trainer=$!
sleep 3
xdotool mousemove 640 512 click 1
sleep 2
xdotool key alt+v
sleep 2
shot fragolo-lernverlauf
kill "$trainer"
wait "$trainer" 2>/dev/null || true
echo "Screenshots in $out: $(ls "$out")"
