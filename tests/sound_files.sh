#!/usr/bin/env bash
# Fails when the sounds kept in art/sounds are not what scripts/make-sounds.py makes, byte for byte, and
# names them: a change to the script goes with the files it writes. Usage: sound_files.sh SOURCE_FOLDER
set -euo pipefail
source_folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$source_folder/scripts/make-sounds.py" "$work"
different=()
for made in "$work"/*.wav; do
    cmp -s "$made" "$source_folder/art/sounds/$(basename "$made")" || different+=("$(basename "$made")")
done
kept=$(find "$source_folder/art/sounds" -name '*.wav' | wc -l)
made=$(find "$work" -name '*.wav' | wc -l)
if [ "${#different[@]}" -gt 0 ] || [ "$kept" -ne "$made" ]; then
    echo "art/sounds differs from what scripts/make-sounds.py makes: ${different[*]:-} ($kept kept, $made made);" \
        "run python3 scripts/make-sounds.py" >&2
    exit 1
fi
