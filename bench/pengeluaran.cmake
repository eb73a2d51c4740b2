# The expenses list fed one answer of 1 000 expenses by the
# in-process sample service: the list shown after its answer, scrolling.
ovra_bench(bench_pengeluaran)
