#!/usr/bin/env bash
# make-seeds.sh BUILD_DIR OUT_DIR: writes a seed corpus for each fuzz harness
# under OUT_DIR/<harness>/, so that fuzzing starts from what the packages of
# the build really read and say:
#   event    an example event of every 20th reachable id of each package (the
#            line of `routespeak prompts --examples`, after the package's
#            code), some with hostile host text after a NUL byte;
#   hooks    sentences of each package, and hostile host texts;
#   pattern  each sentence rule of the language hooks, with a sentence of its
#            language as the subject;
# with the hand-written seeds of fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
out="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for harness in event hooks pattern; do
  mkdir -p "$out/$harness"
  cp fuzz/corpus/"$harness"/* "$out/$harness/"
done

# Host text the engine must clean: not UTF-8, an overlong form, an encoded
# surrogate, noncharacters, C1 controls (CSI, NEL), DEL, an escape sequence,
# a blank name.
hostile=('A\xffb Road' 'Stra\xc3' '\xc0\xaf' '\xed\xa0\x80' 'x\xef\xbf\xbe\xef\xbf\xbf'
         '\xef\xb7\x90' '\xc2\x9b2J Road\xc2\x85' 'Del\x7f Road' '\x1b\\audio="x"\\' '   ' '')
for i in "${!hostile[@]}"; do
  printf '%b' "${hostile[$i]}" > "$out/hooks/hostile-$i"
done

for package in "$build"/packages/voice_package_*; do
  code="${package##*voice_package_}"
  "$build/routespeak" prompts --package "$package" --examples --format raw > "$tmp/$code.jsonl"
  awk -v dir="$out" -v code="$code" 'NR % 20 == 1 {
      f = dir "/event/" code "-" NR; print code > f; printf "%s", $0 > f; close(f)
      f = dir "/hooks/" code "-" NR; printf "%s", $0 > f; close(f)
    }' "$tmp/$code.jsonl"
  # Hostile names in a street of every package.
  line="$(grep -m1 '"next_street"' "$tmp/$code.jsonl")"
  for i in "${!hostile[@]}"; do
    { printf '%s\n%s' "$code" "$line"; printf '\0'; printf '%b' "${hostile[$i]}"; } \
      > "$out/event/$code-hostile-$i"
  done
  # The sentence rules of the language's hooks: the literals of each rule
  # (pattern and replacement), with a sentence of the language to match.
  mods="src/translations/$code/mods.cpp"
  [ -f "$mods" ] || continue
  subject="$(sed -n '40p' "$tmp/$code.jsonl" | sed -e 's/.*"result":"//' -e 's/"}$//')"
  SUBJECT="$subject" OUT="$out/pattern" CODE="$code" perl -0777 -ne '
    my $n = 0;
    my $lit = qr/"((?:[^"\\]|\\.)*)"/;
    while (/pattern\(\s*(?:$lit\s*,\s*)?$lit\s*,\s*$lit\s*[,)]/g) {
      my ($pattern, $replacement) = ($2, $3);
      for ($pattern, $replacement) {
        s/\\u([0-9a-fA-F]{4})/my $c = chr(hex $1); utf8::encode($c); $c/ge;
        s/\\x([0-9a-fA-F]{2})/chr(hex $1)/ge;
        s/\\(["\\])/$1/g;
      }
      open(my $f, ">:raw", "$ENV{OUT}/$ENV{CODE}-rule-" . $n++) or die;
      print $f "$pattern\n$replacement\n$ENV{SUBJECT}";
      close($f);
    }' "$mods"
done
