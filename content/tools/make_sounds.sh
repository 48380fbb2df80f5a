#!/usr/bin/env bash
# Builds every sound of the game into content/sounds/ as small mono OGG Vorbis
# files (22050 Hz), plus content/sounds/clips.json with each clip's length.
#
# Needs: espeak-ng, sox, soxi, oggenc.  Safe to run again: every file is
# rebuilt from scratch, noise is seeded (sox -R) and the Ogg serial number is
# fixed, so the same tools give the same bytes.
#
#   bash content/tools/make_sounds.sh            # everything
#   bash content/tools/make_sounds.sh pop chime  # only some clips (json is still rewritten)
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$(cd "$HERE/../sounds" && pwd)"
RATE=22050
QUALITY=2

for tool in espeak-ng sox soxi oggenc; do
    command -v "$tool" >/dev/null || { echo "make_sounds: missing tool '$tool'" >&2; exit 1; }
done

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

ONLY=("$@")
want() {
    [ ${#ONLY[@]} -eq 0 ] && return 0
    local n
    for n in "${ONLY[@]}"; do [ "$n" = "$1" ] && return 0; done
    return 1
}

S() { sox -R -V2 "$@"; }                         # seeded; warnings (clipping) shown
N() { S -n -r $RATE -c 1 -b 16 "$@"; }          # synthesise from nothing
NORM() { sox -R -V1 "$@"; }                      # for the final normalise

# encode NAME WAV [DB]: normalise to -1 dB peak (then DB lower, for clips
# that loop under everything else), make mono 22050, and write NAME.ogg
encode() {
    local name=$1 wav=$2 db=${3:-0}
    NORM "$wav" -r $RATE -c 1 -b 16 "$TMP/final.wav" norm $((-1 - db))
    oggenc -Q --serial 1 -q $QUALITY -o "$OUT/$name.ogg" "$TMP/final.wav"
    echo "  $name.ogg"
}

# ---------------------------------------------------------------- voices ---
# A bright, friendly voice, nudged up a little and trimmed tight.
voice() {
    local name=$1 text=$2
    want "$name" || return 0
    espeak-ng -v en-us+f3 -p 70 -s 140 -w "$TMP/v_raw.wav" "$text"
    S "$TMP/v_raw.wav" -r $RATE "$TMP/v.wav" \
        silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse \
        gain -8 pitch 180 tempo 1.04 highpass 120 lowpass 7500 treble +2 reverb 12 50 40 \
        pad 0.03 0.08
    encode "$name" "$TMP/v.wav"
}

echo "voices"
voice voice_yummy       "Yummy!"
voice voice_well_done   "Well done!"
voice voice_great       "Great!"
voice voice_wow         "Wow!"
voice voice_awesome     "Awesome!"
voice voice_delicious   "Delicious!"
voice voice_lets_go     "Let's go!"
voice voice_good_job    "Good job!"
voice voice_super       "Super!"
voice voice_tasty       "Tasty!"
voice voice_apple       "Apple"
voice voice_banana      "Banana"
voice voice_strawberry  "Strawberry"
voice voice_mango       "Mango"
voice voice_orange      "Orange"
voice voice_watermelon  "Watermelon"
voice voice_knife       "Knife"
voice voice_bowl        "Bowl"
voice voice_mixer       "Mixer"
voice voice_freezer     "Freezer"
voice voice_cone        "Cone"
voice voice_ice_cream   "Ice cream!"
voice voice_cake        "Cake!"
voice voice_burger      "Burger!"
voice voice_pizza       "Pizza!"
voice voice_pancake     "Pancake!"
voice voice_fruit_shop  "Fruit shop!"
# the shops' voice lines (ShoppingSoundManager entries), each with its caption in the scene
voice voice_shop_fresh_fruits   "Now pick the fresh fruits!"
voice voice_shop_list           "Let's go shopping! Find the things on the list."
voice voice_shop_great          "Great shopping!"
voice voice_shop_basket_full    "The basket is full!"
voice voice_shop_oops           "Oops! Not that one."
voice voice_shop_keep_going     "Keep going!"
voice voice_shop_carefully      "Place it carefully!"
voice voice_shop_rotten         "Throw the rotten fruits in the bin!"
voice voice_shop_got_everything "We got everything!"
voice voice_shop_pick_items     "Pick the things you need!"
voice voice_shop_weigh          "Weigh everything on the scale!"
voice voice_shop_pay            "Put the money in the cash drawer!"
voice voice_shop_billing        "Scan everything for the bill!"
voice voice_shop_perfect        "Perfect!"
voice voice_shop_got_it         "Got it!"
voice voice_ask_grown_up      "Ask a grown-up to help you!"

# The step prompts: what to do on each step, said when it begins and again when nobody touches
# the screen for a while (`StepPrompt`). "Pick one!" is followed by the tool's name.
voice prompt_pick_fruit       "Pick a fruit and cut it!"
voice prompt_pick_one         "Pick one!"
voice prompt_fill_bowl        "Put everything in the bowl!"
voice prompt_freezer          "Open the freezer and put the bowl in!"
voice prompt_wires            "Join the wires!"
voice prompt_cone             "Let's make the cone!"
voice prompt_decorate         "Decorate it!"
voice prompt_tap_to_eat       "Tap to eat!"
voice prompt_eat_again        "Eat again?"
voice prompt_tap_arrow        "Tap the arrow!"
voice prompt_pour_tin         "Pour the batter in the tin!"
voice prompt_bake_cake        "Open the oven and bake the cake!"
voice prompt_cut_cake         "Cut the cake!"
voice prompt_cream            "Squeeze on the cream!"
voice prompt_smooth           "Make the cream smooth!"
voice prompt_cook_patty       "Cook the burger!"
voice prompt_cut_vegetables   "Cut the vegetables!"
voice prompt_build_burger     "Build your burger!"
voice prompt_dough            "Tap to pour, then mix the dough!"
voice prompt_cook_sauce       "Cook the sauce!"
voice prompt_spread_sauce     "Roll the dough and spread the sauce!"
voice prompt_toppings         "Tap the bowls to put on the toppings!"
voice prompt_bake_pizza       "Bake the pizza!"
voice prompt_pay              "Pick how to pay!"

# --------------------------------------------------------------- effects ---
# note FILE SECONDS TYPE FREQ [extra sox effects...]: one enveloped tone
note() {
    local f=$1 d=$2 t=$3 fr=$4; shift 4
    N "$f" synth "$d" "$t" "$fr" "$@"
}

# effect NAME: run the function fx_NAME that writes $TMP/fx.wav, then encode
effect() {
    local name=$1
    want "$name" || return 0
    "fx_$name"
    encode "$name" "$TMP/fx.wav" "${QUIETER[$name]:-0}"
}

# how many dB below full level some effects sit: steady loops and the
# brighter square-wave blips would otherwise drown the voice
declare -A QUIETER=([machine]=9 [blender]=8 [sizzle]=8 [pour]=3 [coin]=4 [click]=3
                    [fanfare]=2 [slide]=3 [drop]=2 [pop]=2 [bubble]=3)

fx_pop() {
    N "$TMP/fx.wav" synth 0.11 sine 900-260 fade q 0.003 0.11 0.08 vol 0.9
}
fx_click() {
    N "$TMP/fx.wav" synth 0.035 square 1800 gain -6 lowpass 4000 fade q 0.001 0.035 0.03 vol 0.6
}
fx_chime() {
    N "$TMP/a.wav" synth 1.0 pluck E6 fade q 0.002 1.0 0.9
    N "$TMP/b.wav" synth 1.0 pluck B6 fade q 0.002 1.0 0.9 pad 0.08 vol 0.8
    N "$TMP/c.wav" synth 1.0 sine E7 fade q 0.002 1.0 0.95 pad 0.16 vol 0.25
    S -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$TMP/fx.wav" trim 0 1.1 reverb 30
}
fx_sparkle() {
    local i=0 f files=()
    for f in C7 E7 G7 B7 C8 G7; do
        note "$TMP/s$i.wav" 0.07 pluck "$f" fade q 0.001 0.07 0.05 vol 0.7
        files+=("$TMP/s$i.wav"); i=$((i + 1))
    done
    S "${files[@]}" "$TMP/s.wav"
    S "$TMP/s.wav" "$TMP/fx.wav" pad 0 0.3 reverb 40 50 80
}
fx_whoosh() {
    N "$TMP/fx.wav" synth 0.45 pinknoise gain -6 band -n 1400 1200 \
        fade q 0.2 0.45 0.25 tremolo 3 30 vol 0.9
}
fx_pour() {
    N "$TMP/n.wav" synth 1.2 brownnoise gain -14 band -n 600 500 tremolo 9 60
    N "$TMP/g.wav" synth 1.2 sine 300-420 tremolo 14 80 vol 0.15
    S -m "$TMP/n.wav" "$TMP/g.wav" "$TMP/fx.wav" fade q 0.12 1.2 0.3
}
fx_tick() {
    N "$TMP/fx.wav" synth 0.05 pluck 2100 gain -6 highpass 800 fade q 0.001 0.05 0.04
}
fx_tock() {
    N "$TMP/fx.wav" synth 0.06 pluck 1100 gain -6 highpass 400 fade q 0.001 0.06 0.05
}
fx_sizzle() {
    # steady noise with fast crackle; no fade so it loops cleanly
    N "$TMP/a.wav" synth 2.0 whitenoise gain -6 highpass 2600 lowpass 9000 tremolo 17 45 vol 0.5
    N "$TMP/b.wav" synth 2.0 pinknoise gain -6 highpass 1200 tremolo 31 90 vol 0.35
    S -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/fx.wav"
}
fx_crack() {
    N "$TMP/a.wav" synth 0.09 whitenoise gain -6 band 2600 1800 fade q 0.001 0.09 0.08
    N "$TMP/b.wav" synth 0.06 whitenoise gain -6 band 1800 1200 fade q 0.001 0.06 0.05 pad 0.05 vol 0.7
    N "$TMP/c.wav" synth 0.12 sine 260-120 fade q 0.001 0.12 0.1 vol 0.6
    S -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$TMP/fx.wav"
}
fx_chop() {
    N "$TMP/a.wav" synth 0.12 sine 240-80 fade q 0.001 0.12 0.1
    N "$TMP/b.wav" synth 0.04 whitenoise gain -6 lowpass 3500 fade q 0.001 0.04 0.035 vol 0.6
    S -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/fx.wav"
}
fx_machine() {
    # 2 s exactly; every frequency fits a whole number of cycles so it loops
    N "$TMP/a.wav" synth 2.0 sawtooth 110 gain -6 lowpass 700 vol 0.5
    N "$TMP/b.wav" synth 2.0 sine 55 vol 0.6
    N "$TMP/c.wav" synth 2.0 pinknoise gain -6 lowpass 1500 vol 0.12
    S -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$TMP/fx.wav" tremolo 6 25
}
fx_blender() {
    N "$TMP/a.wav" synth 2.0 sawtooth 180 gain -6 band 900 700 vol 0.5
    N "$TMP/b.wav" synth 2.0 whitenoise gain -6 band 2200 1500 vol 0.25
    N "$TMP/c.wav" synth 2.0 square 90 gain -6 lowpass 500 vol 0.2
    S -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$TMP/fx.wav" tremolo 20 35
}
fx_bell() {
    N "$TMP/a.wav" synth 1.3 sine 1320 fade q 0.002 1.3 1.25
    N "$TMP/b.wav" synth 1.3 sine 3300 fade q 0.002 0.6 0.58 vol 0.3
    N "$TMP/c.wav" synth 1.3 sine 660 fade q 0.002 1.3 1.2 vol 0.5
    S -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$TMP/fx.wav" reverb 20
}
fx_coin() {
    note "$TMP/a.wav" 0.08 square B5 gain -6 lowpass 5000 vol 0.5
    note "$TMP/b.wav" 0.32 square E6 gain -6 lowpass 5000 fade q 0.001 0.32 0.3 vol 0.5
    S "$TMP/a.wav" "$TMP/b.wav" "$TMP/fx.wav"
}
fx_cash_register() {
    N "$TMP/k.wav" synth 0.08 whitenoise gain -6 band 3000 1500 fade q 0.001 0.08 0.07 vol 0.6
    N "$TMP/k2.wav" synth 0.06 whitenoise gain -6 band 2000 1000 fade q 0.001 0.06 0.05 pad 0.12 vol 0.5
    N "$TMP/a.wav" synth 1.0 sine 1568 fade q 0.002 1.0 0.95 pad 0.22
    N "$TMP/b.wav" synth 1.0 sine 2093 fade q 0.002 1.0 0.95 pad 0.22 vol 0.6
    N "$TMP/c.wav" synth 1.0 sine 3136 fade q 0.002 0.6 0.58 pad 0.22 vol 0.25
    S -m "$TMP/k.wav" "$TMP/k2.wav" "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$TMP/fx.wav" reverb 15
}
fx_fanfare() {
    local i=0 f files=()
    for f in C5 E5 G5; do
        note "$TMP/f$i.wav" 0.12 square "$f" gain -6 lowpass 3500 fade q 0.003 0.12 0.04 vol 0.45
        files+=("$TMP/f$i.wav"); i=$((i + 1))
    done
    N "$TMP/l1.wav" synth 0.7 square C6 gain -6 lowpass 3500 fade q 0.003 0.7 0.45 vol 0.45
    N "$TMP/l2.wav" synth 0.7 triangle E5 fade q 0.003 0.7 0.45 vol 0.35
    N "$TMP/l3.wav" synth 0.7 triangle G4 fade q 0.003 0.7 0.45 vol 0.35
    S -m "$TMP/l1.wav" "$TMP/l2.wav" "$TMP/l3.wav" "$TMP/l.wav"
    S "${files[@]}" "$TMP/l.wav" "$TMP/fx.wav" reverb 25
}
fx_drop() {
    N "$TMP/fx.wav" synth 0.16 sine 1400-320 fade q 0.002 0.16 0.1
}
fx_slide() {
    N "$TMP/fx.wav" synth 0.38 sine 320-950 fade q 0.02 0.38 0.12 tremolo 7 20
}
fx_bubble() {
    note "$TMP/a.wav" 0.07 sine 380-1100 fade q 0.002 0.07 0.03
    note "$TMP/b.wav" 0.06 sine 520-1400 fade q 0.002 0.06 0.03 pad 0.04
    note "$TMP/c.wav" 0.07 sine 300-900 fade q 0.002 0.07 0.03 pad 0.03
    S "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$TMP/fx.wav"
}
fx_freeze() {
    N "$TMP/a.wav" synth 1.1 sine 2600-3800 tremolo 23 60 fade q 0.05 1.1 0.6 vol 0.35
    local i=0 f files=()
    for f in B6 F#7 D7 A7 B7; do
        note "$TMP/z$i.wav" 0.1 pluck "$f" fade q 0.001 0.1 0.08 vol 0.6
        files+=("$TMP/z$i.wav"); i=$((i + 1))
    done
    S "${files[@]}" "$TMP/b.wav" pad 0.05 0.5
    N "$TMP/c.wav" synth 1.1 whitenoise gain -6 highpass 6000 fade q 0.1 1.1 0.7 vol 0.12
    S -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$TMP/fx.wav" trim 0 1.1 reverb 50 50 90
}
fx_bite() {
    N "$TMP/a.wav" synth 0.07 brownnoise gain -6 lowpass 2500 fade q 0.001 0.07 0.05
    N "$TMP/b.wav" synth 0.06 whitenoise gain -6 band 1500 1200 fade q 0.001 0.06 0.05 pad 0.07 vol 0.8
    N "$TMP/c.wav" synth 0.08 brownnoise gain -6 lowpass 1800 fade q 0.001 0.08 0.06 pad 0.14 vol 0.7
    S -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$TMP/fx.wav" pad 0 0.03
}
fx_scissors() {
    N "$TMP/a.wav" synth 0.05 whitenoise gain -6 band 5200 2500 fade q 0.001 0.05 0.045
    N "$TMP/b.wav" synth 0.06 whitenoise gain -6 band 4200 2500 fade q 0.001 0.06 0.055 pad 0.1
    S -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/fx.wav" pad 0 0.02
}
fx_cheer() {
    # a little crowd of happy voices shouting "yay", plus a sparkle of confetti
    local i=0 p s files=()
    for p in "60 150 180" "85 160 320" "75 130 480" "95 170 600" "70 150 240"; do
        set -- $p
        espeak-ng -v en-us+f$((i % 4 + 1)) -p "$1" -s "$2" -w "$TMP/y_raw.wav" "yaaay!"
        S "$TMP/y_raw.wav" -r $RATE "$TMP/y$i.wav" silence 1 0.02 0.3% pitch "$3" pad "0.0$((i * 3))" vol 0.5
        files+=("$TMP/y$i.wav"); i=$((i + 1))
    done
    S -m "${files[@]}" "$TMP/y.wav" reverb 35
    fx_sparkle
    S "$TMP/fx.wav" "$TMP/sp.wav" vol 0.25 pad 0.15
    S -m "$TMP/y.wav" "$TMP/sp.wav" "$TMP/fx.wav"
}

echo "effects"
for fx in pop click chime sparkle whoosh pour tick tock sizzle crack chop machine \
          blender bell coin cash_register fanfare drop slide bubble freeze bite \
          scissors cheer; do
    effect "$fx"
done

# ----------------------------------------------------------------- music ---
# A tune is written as "NOTE:LEN NOTE:LEN ..." with LEN in eighth notes and
# R for a rest. Each voice is rendered note by note and the voices are mixed.
# Bars add up exactly, so the end runs straight back into the start.
render_voice() {  # OUTWAV EIGHTH_SECONDS INSTRUMENT VOLUME "notes..."
    local out=$1 e=$2 inst=$3 vol=$4 seq=$5 i=0 tok nt len d files=()
    for tok in $seq; do
        nt=${tok%%:*}; len=${tok##*:}
        d=$(awk -v a="$e" -v b="$len" 'BEGIN { printf "%.4f", a * b }')
        if [ "$nt" = R ]; then
            N "$TMP/m$i.wav" trim 0 "$d"
        else
            case $inst in
                pluck) N "$TMP/m$i.wav" synth "$d" pluck "$nt" fade q 0.004 "$d" 0.03 vol "$vol" ;;
                soft)  N "$TMP/m$i.wav" synth "$d" triangle "$nt" fade q 0.01 "$d" "$(awk -v x="$d" 'BEGIN{printf "%.3f", x*0.7}')" vol "$vol" ;;
                bass)  N "$TMP/m$i.wav" synth "$d" sine "$nt" fade q 0.01 "$d" 0.05 vol "$vol" ;;
                bell)  N "$TMP/m$i.wav" synth "$d" sine "$nt" fade q 0.002 "$d" "$d" vol "$vol" ;;
            esac
        fi
        files+=("$TMP/m$i.wav"); i=$((i + 1))
    done
    S "${files[@]}" "$out"
}

music() {  # NAME EIGHTH LEAD_INST LEAD BASS CHORD_INST CHORDS
    local name=$1
    want "$name" || return 0
    render_voice "$TMP/lead.wav" "$2" "$3" 0.55 "$4"
    render_voice "$TMP/bass.wav" "$2" bass 0.5 "$5"
    render_voice "$TMP/pad.wav" "$2" "$6" 0.22 "$7"
    S -m "$TMP/lead.wav" "$TMP/bass.wav" "$TMP/pad.wav" "$TMP/mix.wav" pad 0 1.5 reverb 20 50 60
    # fold the reverb tail back onto the start so the loop point is seamless
    local len
    len=$(soxi -D "$TMP/lead.wav")
    S "$TMP/mix.wav" "$TMP/body.wav" trim 0 "$len"
    S "$TMP/mix.wav" "$TMP/tail.wav" trim "$len"
    S -m "$TMP/body.wav" "$TMP/tail.wav" "$TMP/loop.wav" trim 0 "$len"
    encode "$name" "$TMP/loop.wav" 5
}

echo "music"
# Menu: a bouncy, sunny tune in C (12 bars of 8 eighths, 0.25 s each = 24 s)
MENU_LEAD="E5:1 G5:1 C6:2 G5:1 E5:1 G5:2  A5:1 G5:1 E5:1 C5:1 D5:4 \
F5:1 A5:1 D6:2 A5:1 F5:1 A5:2  G5:1 F5:1 E5:1 D5:1 E5:4 \
E5:1 G5:1 C6:2 G5:1 E5:1 G5:2  A5:1 B5:1 C6:1 A5:1 G5:4 \
F5:1 E5:1 D5:2 G5:1 F5:1 E5:2  D5:1 E5:1 F5:1 D5:1 C5:4 \
E5:2 E5:1 F5:1 G5:2 G5:2  A5:1 G5:1 F5:1 E5:1 D5:4 \
C5:1 E5:1 G5:1 C6:1 B5:1 G5:1 D5:2  C5:4 R:4"
MENU_BASS="C3:4 G3:4  F3:4 G3:4  D3:4 A3:4  G3:4 C3:4 \
C3:4 G3:4  F3:4 C3:4  F3:4 G3:4  G3:4 C3:4 \
C3:4 E3:4  F3:4 G3:4  G3:4 G3:4  C3:4 C3:4"
MENU_PAD="E4:8 D4:8 F4:8 E4:8 E4:8 F4:8 D4:8 E4:8 E4:8 F4:8 D4:8 E4:8"
music music_menu 0.25 pluck "$MENU_LEAD" "$MENU_BASS" soft "$MENU_PAD"

# Kitchen: a busy, happy cooking tune in F (12 bars, 0.22 s eighths = 21.1 s)
KITCHEN_LEAD="C5:1 F5:1 A5:1 F5:1 C6:2 A5:2  Bb5:1 A5:1 G5:1 F5:1 G5:4 \
A5:1 G5:1 F5:1 G5:1 A5:2 C6:2  D6:1 C6:1 A5:1 G5:1 F5:4 \
C5:1 F5:1 A5:1 F5:1 C6:2 A5:2  Bb5:1 D6:1 C6:1 Bb5:1 A5:4 \
G5:1 A5:1 Bb5:1 G5:1 A5:1 F5:1 G5:2  E5:1 F5:1 G5:1 E5:1 F5:4 \
A5:1 A5:1 C6:2 A5:1 A5:1 F5:2  G5:1 A5:1 Bb5:1 A5:1 G5:4 \
F5:1 A5:1 C6:1 A5:1 G5:1 E5:1 C5:2  F5:4 R:4"
KITCHEN_BASS="F2:2 C3:2 F2:2 C3:2  Bb2:2 F3:2 C3:2 G3:2  F2:2 C3:2 F2:2 A2:2 \
Bb2:2 C3:2 F2:4  F2:2 C3:2 F2:2 C3:2  Bb2:2 F3:2 F2:2 C3:2 \
C3:2 G3:2 F2:2 C3:2  C3:2 G3:2 F2:4  F2:2 C3:2 F2:2 A2:2 \
C3:2 G3:2 C3:4  F2:2 C3:2 C3:2 E3:2  F2:2 C3:2 F2:4"
KITCHEN_PAD="A4:8 G4:8 A4:8 A4:8 A4:8 F4:8 G4:8 F4:8 A4:8 G4:8 G4:8 A4:8"
music music_kitchen 0.22 pluck "$KITCHEN_LEAD" "$KITCHEN_BASS" bell "$KITCHEN_PAD"

# ------------------------------------------------------------ clips.json ---
python3 - "$OUT" <<'PY'
import json, os, subprocess, sys
out = sys.argv[1]
clips = {}
for f in sorted(os.listdir(out)):
    if f.endswith(".ogg"):
        secs = float(subprocess.check_output(["soxi", "-D", os.path.join(out, f)]).decode())
        clips[f[:-4]] = {"seconds": round(secs, 3)}
with open(os.path.join(out, "clips.json"), "w") as fh:
    json.dump({"clips": clips}, fh, indent=2, sort_keys=True)
    fh.write("\n")
print(f"clips.json: {len(clips)} clips")
PY
