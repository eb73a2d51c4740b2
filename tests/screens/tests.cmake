# Tests that talk to the sample service link every module of it directly:
# through the support library's archive only the referenced ones would come.
target_link_libraries(tst_shell_sesi PRIVATE fakeservice)
