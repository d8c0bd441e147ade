#!/usr/bin/env bash
# Starts the app for the end-to-end walk on a D-Bus session of its own with a private,
# unlocked keyring under <folder>, so every walk starts signed out and leaves nothing
# behind. Writes the session's and the keyring's process ids to <folder>/pids, which the
# walk stops when it ends.
#   start-app.sh <folder> <repository root> <seed command or "-"> <app> <app arguments...>
set -euo pipefail
folder=$1 root=$2 seed=$3
shift 3
mkdir -p "$folder"
bus_info=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_info")
echo "$(sed -n 2p <<<"$bus_info")" >"$folder/pids"
# shellcheck source=../../scripts/private-keyring.sh
source "$root/scripts/private-keyring.sh"
start_private_keyring "$folder/keyring"
secret_service_pid >>"$folder/pids"
if [[ "$seed" != "-" ]]; then
    "$seed"
fi
exec "$@"
