# Sourced by the long variants (reliability.sh, soak.sh): waits for each shard in turn, prints its
# log and, for a shard that failed, the sanitizer report from its error stream (it goes there,
# among the game's own log lines). Returns 1 when any shard failed.
#   wait_shards DIR PID...   (shard i writes DIR/shard$i.log and DIR/shard$i.err)
wait_shards() {
  local dir=$1
  shift
  local count=$# status=0 i=0 shard pid
  for pid in "$@"; do
    shard=0
    wait "$pid" || shard=$?
    [ "$count" -eq 1 ] || echo "== shard $i"
    grep -v '^error: \|^warning: ' "$dir/shard$i.log" || true
    if [ "$shard" -ne 0 ]; then
      status=1
      grep -A30 'Sanitizer\|runtime error' "$dir/shard$i.err" | head -60 || true
    fi
    i=$((i + 1))
  done
  return $status
}
