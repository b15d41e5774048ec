# shellcheck shell=bash
# The limits every fuzzing run of ours has, sourced by scripts/fuzz.sh and
# scripts/fuzz-campaign.sh: a kept corpus grown under one -max_len is what CI
# runs from under the same one.
# shellcheck disable=SC2034
fuzz_limits=(-timeout=20 -rss_limit_mb=4096 -max_len=8192)

# The limits of one target, after fuzz_limits (libFuzzer takes the last of a
# flag given twice): a target that reads no more than a prefix of its input
# is given no longer inputs, so that no run is spent on bytes it ignores.
fuzz_target_limits() {
  case $1 in
    MirrorSeriesFuzz) echo -max_len=2048 ;;  # its step-by-step series is quadratic
    WordFrequencyFuzz) echo -max_len=4096 ;; # so is its step-by-step report
  esac
}
