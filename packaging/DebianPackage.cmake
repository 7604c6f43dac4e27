# The Debian package, made by `cpack -G DEB` from this build's installation under /usr (scripts/package.sh
# runs it and checks the result). Its dependencies are read from the programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zq-edit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zq_Edit authors")
set(CPACK_PACKAGE_CONTACT "${ZQ_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "level editor for the Zelmo Quab brick-breaking game")
set(CPACK_PACKAGE_DESCRIPTION
"Zq_Edit edits the 32 levels that the Commodore 64 game Zelmo Quab keeps
inside its own program file: it shows a level as coloured bricks inside a
frame of walls, paints and erases bricks with the mouse, changes the names
and attributes of the levels, moves, copies and swaps whole levels, and
switches an unlimited-lives patch on or off. Saving keeps every other byte
of the game file as it was.

The command-line companion zq-levels shows, exports, imports, draws, copies,
moves and compares levels without a window.

A sample game file made for the editor is included; the game itself is not.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# The install step runs with the package's prefix (and DESTDIR pointing into the package's tree), whatever
# prefix the build folder was configured with, so that the desktop entry names the launcher where the
# package puts it.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZQ_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations of the standard buttons (OK, Cancel, Save) of the editor's dialogs, beside the
# editor's own; without them those buttons stay in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
