# Runs at install time: the desktop entry starts the launcher by its absolute path under the prefix
# that this install uses (which may differ from the configured one: cmake --install --prefix).
# Expects ZQ_DESKTOP_TEMPLATE, ZQ_DESKTOP_OUTPUT and ZQ_LAUNCHER_RELATIVE.
set(launcher "${CMAKE_INSTALL_PREFIX}/${ZQ_LAUNCHER_RELATIVE}")
if(launcher MATCHES "^[A-Za-z0-9/._+-]+$")
  set(ZQ_LAUNCHER_EXEC "${launcher}")
else()
  # A quoted argument of Exec: \ " ` $ get a backslash, then the value's own escaping doubles every
  # backslash; a literal % is written twice.
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${launcher}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(ZQ_LAUNCHER_EXEC "\"${quoted}\"")
endif()
configure_file("${ZQ_DESKTOP_TEMPLATE}" "${ZQ_DESKTOP_OUTPUT}" @ONLY)
