# The customer-deposits list fed one answer of 1 000 deposits by the
# in-process sample service: the list shown after its answer, scrolling.
if(TARGET testsupport)
  add_executable(bench_uang_muka ${CMAKE_CURRENT_LIST_DIR}/bench_uang_muka.cpp ${CMAKE_CURRENT_LIST_DIR}/bantu_bench.h)
  target_link_libraries(bench_uang_muka PRIVATE app testsupport aset_sumber)
  # The driver and the sample service build as the tests do; what is timed
  # is the app library's own code.
  target_compile_options(bench_uang_muka PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_UJI})
endif()
