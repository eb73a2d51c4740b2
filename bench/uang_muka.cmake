# The customer-deposits list fed one answer of 1 000 deposits by the
# in-process sample service: the list shown after its answer, scrolling.
ovra_bench(bench_uang_muka)
