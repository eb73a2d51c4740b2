# The cash-and-bank ledger fed one answer of 1 000 movements by the
# in-process sample service: the ledger shown after its answer, scrolling.
ovra_bench(bench_kas_bank)
