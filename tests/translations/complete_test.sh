#!/bin/sh
# Every text of the sources that goes through Qt's translation has its translation in each language: the
# .ts files, brought up to date with the sources as tools/update-translations does (into copies), hold no
# unfinished or empty translation. A new text that nobody translated fails here, named with its context.
#   complete_test.sh SOURCE_ROOT LUPDATE
set -eu
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/*.ts "$work"/
LUPDATE=$2 sh "$root/tools/update-translations" "$work"

python3 - "$work"/*.ts <<'PY'
import sys
import xml.etree.ElementTree as ET
failed = False
for path in sys.argv[1:]:
    name = path.rsplit('/', 1)[-1]
    messages = 0
    for context in ET.parse(path).getroot().iter('context'):
        for message in context.iter('message'):
            messages += 1
            translation = message.find('translation')
            if translation.get('type') in ('unfinished', 'vanished', 'obsolete') or not (translation.text or '').strip():
                failed = True
                print(f"{name}: not translated: [{context.findtext('name')}] {message.findtext('source')!r}")
    if messages < 100:
        failed = True
        print(f"{name}: only {messages} texts: lupdate found the sources' texts?")
sys.exit(1 if failed else 0)
PY
