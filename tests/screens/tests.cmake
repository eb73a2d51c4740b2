# The whole-text check opens every page and dialog twice (the sample data and
# its long values) at two window sizes: it needs more time than one program's
# usual limit, most of all on a machine with two cores.
set_tests_properties(screens/teks_utuh PROPERTIES TIMEOUT 1500)
