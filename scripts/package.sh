#!/usr/bin/env bash
# Makes the Debian package of the editor in build/package/ with CMake's packager, and checks it with
# lintian. Installs what building and checking the package needs, configures build/ the first time
# (without the tests, as run.sh does), builds only what the package holds, and packages that build as
# it is: a folder that test.sh built is packaged without building anything again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

zq_install_missing_packages "${zq_package_packages[@]}"
zq_configure "$ZQ_BUILD" -DBUILD_TESTING=OFF
cmake --build "$ZQ_BUILD" --target Zq_Edit zq-levels zq_install_files

package_folder=$ZQ_BUILD/package
rm -f "$package_folder"/*.deb
(cd "$ZQ_BUILD" && cpack -G DEB)
packages=("$package_folder"/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || { echo "package.sh: cpack made no single package" >&2; exit 1; }

# Errors fail; warnings and notes are shown (the README lists the ones that remain, with the reason).
echo "lintian ${packages[0]#"$ZQ_ROOT/"}:"
lintian --fail-on error --display-info "${packages[0]}"
echo "Package: ${packages[0]}"
