# shellcheck shell=bash
# The limits every fuzzing run of ours has, sourced by scripts/fuzz.sh and
# scripts/fuzz-campaign.sh: a kept corpus grown under one -max_len is what CI
# runs from under the same one.
# shellcheck disable=SC2034
fuzz_limits=(-timeout=20 -rss_limit_mb=4096 -max_len=8192)
