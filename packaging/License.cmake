# The project's licence, read from LICENSE at the root: ZQ_LICENSE is its SPDX name for the software
# centre's data, and ZQ_COPYRIGHT_FILE the package's copyright file made from it, in Debian's
# machine-readable form (where the MIT licence is named Expat). Only the MIT licence is known here: a
# change of licence must come here too, and fails the configure step until it does.
set(zq_license_file ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zq_license_file})
file(READ ${zq_license_file} zq_license_text)

if(NOT zq_license_text MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE is not the MIT licence with one copyright line; packaging/License.cmake "
                      "names the licence for the package and the software centre")
endif()
set(zq_copyright_holders "${CMAKE_MATCH_1}")
set(zq_license_body "${CMAKE_MATCH_2}")
set(ZQ_LICENSE MIT)

# The licence text as a field's continuation lines: each line indented, an empty line as " .".
string(REGEX REPLACE "\n\n" "\n.\n" zq_license_body "${zq_license_body}")
string(REGEX REPLACE "\n" "\n " zq_license_body "${zq_license_body}")

set(ZQ_COPYRIGHT_FILE ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright)
file(CONFIGURE OUTPUT ${ZQ_COPYRIGHT_FILE} CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Zq_Edit
Upstream-Contact: ${ZQ_MAINTAINER}

Files: *
Copyright: ${zq_copyright_holders}
License: Expat
 ${zq_license_body}
")
