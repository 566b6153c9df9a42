#!/usr/bin/env bash
# Collects every tr() text of src/ (code and .ui forms) into the seven
# catalogues in translations/. Existing translations are kept; texts that
# vanished from the code stay in the files marked obsolete. No source
# locations are written, so parallel changes merge without conflicts.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LUPDATE="${LUPDATE:-lupdate}"
cd "$ROOT"
declare -A TARGET=([EN]=en_US [DE]=de_DE [FR]=fr_FR [IT]=it_IT [ES]=es_ES [JA]=ja_JP [DU]=nl_NL)
for lang in EN DE FR IT ES JA DU; do
    "$LUPDATE" -silent -locations none -extensions cpp,h,ui -target-language "${TARGET[$lang]}" \
        src -ts "translations/LANG_${lang}.ts"
done
