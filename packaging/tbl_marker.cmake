# cmake -DIN=PAGE.roff -DOUT=PAGE -P tbl_marker.cmake: the help2man page with
# the line that tells man to run tbl put first.
file(READ "${IN}" page)
file(WRITE "${OUT}" "'\\\" t\n${page}")
