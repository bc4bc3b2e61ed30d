#!/usr/bin/env bash
# Speaks a sample of each voice package's examples with a real TTS engine:
# for every package under BUILD_DIR/packages (default: build/packages), the
# SSML sentences of `routespeak prompts --package X --examples` are handed to
# `espeak-ng -m`, each written to a WAV file, and each file must hold audio.
#
#   TTS_SAMPLE    examples spoken per package, spread over the list (default 20; 0: all)
#   TTS_WAV_DIR   keep the WAV files there (default: a temporary folder, removed)
#   ROUTESPEAK_CLI the command-line host (default: BUILD_DIR/routespeak)
#
# The tables' escape sequences (ESC \...\, audio files and pauses for the
# platform's own TTS engine) are taken out first; what is left is wrapped in
# <speak>...</speak>, must parse as XML, and is spoken with the espeak-ng voice
# of the package's language (its full code, else its language part, else
# espeak-ng's default voice). A sentence without a letter or digit outside
# the escape sequences and tags (the speed warner's sound) is not spoken.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
export TTS_PACKAGES="$build_dir/packages"
export TTS_CLI="${ROUTESPEAK_CLI:-$build_dir/routespeak}"
export TTS_SAMPLE="${TTS_SAMPLE:-20}"
export TTS_WAV_DIR="${TTS_WAV_DIR:-}"
command -v espeak-ng >/dev/null || { echo "tts-check: espeak-ng is missing (ROUTESPEAK_WITH_TTS=1 scripts/install-deps.sh)" >&2; exit 1; }

exec python3 - <<'PY'
import array, json, os, re, subprocess, sys, tempfile, wave
import xml.etree.ElementTree as ET

packages_dir = os.environ["TTS_PACKAGES"]
cli = os.environ["TTS_CLI"]
sample = int(os.environ["TTS_SAMPLE"])
wav_dir = os.environ["TTS_WAV_DIR"] or tempfile.mkdtemp(prefix="routespeak-tts-")
keep = bool(os.environ["TTS_WAV_DIR"])
os.makedirs(wav_dir, exist_ok=True)

ESCAPE_SEQUENCE = re.compile("\x1b\\\\[^\\\\]*\\\\|\x1b")
TAG = re.compile("<[^>]*>")
MIN_SECONDS = 0.2      # shorter is no sentence
MIN_PEAK = 1000        # of 32767: quieter throughout is silence

def voices():
    out = subprocess.run(["espeak-ng", "--voices"], capture_output=True, text=True, check=True).stdout
    return {line.split()[1].lower() for line in out.splitlines()[1:] if len(line.split()) > 1}

# espeak-ng names Chinese by the spoken language: Mandarin, and Cantonese
# for the Hong Kong package.
VOICE_NAMES = {"zh": "cmn", "zh-hk": "yue"}

def voice_for(code, known):
    """The voice of the full code, else of its language ("de", or "fr-fr" for
    "fr-CA": the language's main region first, then any), else the default."""
    language = code.split("-")[0].lower()
    for candidate in (VOICE_NAMES.get(code.lower()), code.lower(), VOICE_NAMES.get(language), language,
                      f"{language}-{language}"):
        if candidate in known:
            return candidate
    regional = sorted(v for v in known if v.startswith(language + "-"))
    return regional[0] if regional else "en"

def evenly(items, n):
    if n <= 0 or len(items) <= n:
        return items
    if n == 1:
        return items[:1]
    return [items[round(i * (len(items) - 1) / (n - 1))] for i in range(n)]

def audio_fault(path):
    """None when the WAV file holds audio, else what is wrong with it."""
    try:
        with wave.open(path, "rb") as w:
            if w.getsampwidth() != 2:
                return f"{8 * w.getsampwidth()}-bit samples, expected 16"
            seconds = w.getnframes() / w.getframerate()
            samples = array.array("h", w.readframes(w.getnframes()))
    except (wave.Error, EOFError, OSError) as e:
        return f"not a WAV file: {e}"
    if seconds < MIN_SECONDS:
        return f"{seconds:.2f} s of audio"
    peak = max((abs(s) for s in samples), default=0)
    if peak < MIN_PEAK:
        return f"silent (peak {peak})"
    return None

known = voices()
failures = 0
folders = sorted(f for f in os.listdir(packages_dir) if f.startswith("voice_package_"))
if not folders:
    sys.exit(f"tts-check: no voice packages under {packages_dir}")
for folder in folders:
    code = folder[len("voice_package_"):]
    listing = subprocess.run([cli, "prompts", "--package", os.path.join(packages_dir, folder), "--examples"],
                             capture_output=True, text=True)
    if listing.returncode != 0:
        print(f"{code}: the examples could not be listed: {listing.stderr.strip()}")
        failures += 1
        continue
    examples = [json.loads(line) for line in listing.stdout.splitlines() if line.strip()]
    if not examples:
        print(f"{code}: no examples")
        failures += 1
        continue
    voice = voice_for(code, known)
    # A sentence that is only escape sequences (a sound file), perhaps with a
    # full stop, says nothing espeak-ng can speak.
    speakable, sounds = [], 0
    for example in examples:
        result = example.get("result")
        if not isinstance(result, str) or not result:
            print(f"{code} {example.get('prompt_id')}: no sentence")
            failures += 1
        elif any(c.isalnum() for c in TAG.sub("", ESCAPE_SEQUENCE.sub("", result))):
            speakable.append(example)
        else:
            sounds += 1
    chosen = evenly(speakable, sample)
    spoken = 0
    for i, example in enumerate(chosen):
        prompt_id = example.get("prompt_id")
        document = "<speak>" + ESCAPE_SEQUENCE.sub("", example["result"]) + "</speak>"
        try:
            ET.fromstring(document)
        except ET.ParseError as e:
            print(f"{code} {prompt_id}: not well-formed SSML ({e}): {document}")
            failures += 1
            continue
        wav = os.path.join(wav_dir, f"{code}-{i:03d}.wav")
        run = subprocess.run(["espeak-ng", "-m", "-v", voice, "-w", wav, "--stdin"],
                             input=document, capture_output=True, text=True)
        fault = f"espeak-ng failed: {run.stderr.strip()}" if run.returncode != 0 else audio_fault(wav)
        if fault:
            print(f"{code} {prompt_id}: {fault}: {document}")
            failures += 1
        else:
            spoken += 1
    print(f"{code} (espeak-ng voice {voice}): {spoken} of {len(chosen)} sampled sentences spoken to audio"
          f" ({len(examples)} examples, {sounds} of them sounds only)")
if keep:
    print(f"WAV files in {wav_dir}")
else:
    for name in os.listdir(wav_dir):
        os.remove(os.path.join(wav_dir, name))
    os.rmdir(wav_dir)
sys.exit(1 if failures else 0)
PY
