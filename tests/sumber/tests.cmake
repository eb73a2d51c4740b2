# The house rules read from the sources: the program is given the app's
# source folder in its environment (its compile line stays free of the
# checkout's folder).
set_property(TEST sumber/aturan_rumah APPEND PROPERTY ENVIRONMENT "OVRA_SUMBER_APP=${CMAKE_SOURCE_DIR}/app")
set_property(TEST sumber/jalan_tulis APPEND PROPERTY ENVIRONMENT "OVRA_SUMBER_APP=${CMAKE_SOURCE_DIR}/app")
