# Installs the desktop entry, run by `cmake --install`. A launcher does not look for the program
# on the user's PATH, and a prefix such as /opt/veltrace is not on it anyway, so the entry's Exec
# names the installed program by its full path. That path comes from the prefix given at install
# time (`cmake --install build --prefix DIR`), not the one the build was configured with; DESTDIR
# only stages the files elsewhere and stays out of it.
#
# The caller sets desktop_entry_template (veltrace.desktop.in), desktop_entry_staging (where the
# finished entry is written, under its installed name, before it is installed),
# desktop_entry_bindir and desktop_entry_datadir (GNUInstallDirs' folders, relative to the prefix
# or absolute) and desktop_entry_program (the program's file name).

# A relative prefix is taken from the folder the install runs in, as the files' copying does.
cmake_path(APPEND CMAKE_INSTALL_PREFIX "${desktop_entry_bindir}" "${desktop_entry_program}"
           OUTPUT_VARIABLE program)
cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
cmake_path(APPEND CMAKE_INSTALL_PREFIX "${desktop_entry_datadir}" applications
           OUTPUT_VARIABLE applications)

# A desktop file holds no control characters apart from the tab, newline and carriage return
# that a value writes as \t, \n and \r.
set(controls "")
foreach(code RANGE 1 31)
  if(NOT code EQUAL 9 AND NOT code EQUAL 10 AND NOT code EQUAL 13)
    string(ASCII ${code} control)
    string(APPEND controls "${control}")
  endif()
endforeach()
string(ASCII 127 control)
if(program MATCHES "[${controls}${control}]")
  message(FATAL_ERROR "The desktop entry cannot name the program ${program}: "
                      "its path holds a control character.")
endif()

# Exec's own quoting: a path with a space or a character the launcher would read otherwise goes
# in double quotes, in which ", `, $ and \ take a backslash; % is doubled everywhere, as %
# starts a field code.
set(exec "${program}")
if(exec MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")

# Then the escapes of every string value, which a reader undoes before it reads the quoting: a
# backslash is written twice, a tab, newline and carriage return as \t, \n and \r.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\t" "\\t" exec "${exec}")
string(REPLACE "\n" "\\n" exec "${exec}")
string(REPLACE "\r" "\\r" exec "${exec}")

set(desktop_entry_exec "${exec}")
configure_file("${desktop_entry_template}" "${desktop_entry_staging}" @ONLY)
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${desktop_entry_staging}")
