# The look-up of a lost new record on a branch with 10 000 records of its
# kind, over the in-process sample service: its requests and its time.
ovra_bench(bench_temuan)
