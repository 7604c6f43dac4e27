#!/usr/bin/env bash
# What the build installs about the programs, installed under /usr into a staging folder: the
# AppStream data valid together with the desktop entry it launches, its release the programs' version
# and its licence the one in LICENSE; the package's copyright file holding the text of LICENSE; the
# change log naming the version.
# Usage: metadata_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source_dir=$2
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
zq_needs appstreamcli appstream

root=$tmp/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$tmp/install.log" || { cat "$tmp/install.log"; exit 1; }
version=$("$build/bin/Zq_Edit" --version | awk '{print $2}')

metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "not one metainfo file: ${metainfo[*]}"
appstreamcli validate-tree --no-net "$root" >"$tmp/validate.log" 2>&1 || { cat "$tmp/validate.log"; fail "AppStream data not valid"; }
# The file is named after the component it describes.
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "${metainfo[0]}")
[ "${metainfo[0]##*/}" = "$id.metainfo.xml" ] || fail "metainfo file ${metainfo[0]##*/} is not named after its id $id"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "${metainfo[0]}" || fail "no release of version $version"
# The name and the summary in the languages of the window's translations.
for language in hu de; do
  for field in name summary; do
    grep -q "<$field xml:lang=\"$language\">[^<]" "${metainfo[0]}" || fail "no $field in language $language"
  done
done
head -n 1 "$source_dir/LICENSE" | grep -qx "MIT License" || fail "LICENSE is not the MIT licence"
grep -q "<project_license>MIT</project_license>" "${metainfo[0]}" || fail "project_license is not LICENSE's"

# The copyright file: machine-readable, the copyright line of LICENSE, and its whole text.
copyright=$root/usr/share/doc/zq-edit/copyright
[ -f "$copyright" ] || fail "no copyright file"
head -n 1 "$copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not in the machine-readable form"
holders=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
grep -qxF "Copyright: $holders" "$copyright" || fail "the copyright file does not name $holders"
sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' >"$tmp/license-text"
tail -n +5 "$source_dir/LICENSE" | diff - "$tmp/license-text" >"$tmp/license.diff" ||
    { cat "$tmp/license.diff"; fail "the copyright file's licence text is not LICENSE's"; }

# The change log of a package whose version is the project's own.
zcat "$root/usr/share/doc/zq-edit/changelog.gz" | head -n 1 | grep -q "^zq-edit ($version) " ||
    fail "the change log does not start with version $version"

zq_verdict "metadata test"
