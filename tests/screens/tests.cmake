# The whole-text check opens every page and dialog twice (the sample data and
# its long values) at two window sizes in one test function: it needs more
# time than CTest's and Qt Test's usual limits (300 s each), most of all on a
# machine with two cores.
set_tests_properties(screens/teks_utuh PROPERTIES TIMEOUT 1500)
set_property(TEST screens/teks_utuh APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=1400000")
