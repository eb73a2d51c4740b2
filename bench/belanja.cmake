# The direct-purchase view over 1 000 purchases of the in-process sample
# service, 50 a page: a page shown after its answer, scrolling.
if(TARGET testsupport)
  add_executable(bench_belanja ${CMAKE_CURRENT_LIST_DIR}/bench_belanja.cpp ${CMAKE_CURRENT_LIST_DIR}/bantu_bench.h)
  target_link_libraries(bench_belanja PRIVATE app testsupport aset_sumber)
  # The driver and the sample service build as the tests do; what is timed
  # is the app library's own code.
  target_compile_options(bench_belanja PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_UJI})
endif()
