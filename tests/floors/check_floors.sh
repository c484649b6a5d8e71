#!/usr/bin/env bash
# scripts/check-floors judges each row's file, alone in a tree with the project's CMake files, as the compiler
# would: a row is the file under src/, the header that it includes, and whether its floor may include it.
set -euo pipefail
project=$1
rows=(
    "sdk/probe.cpp ui/window.h no"
    "game/probe.cpp ui/window.h yes"
    "platform/tween/ease.cpp platform/engine/geometry.h no"
    "platform/tween/probe.cpp platform/engine/geometry.h yes"
    "platform/java/probe.cpp platform/engine/geometry.h yes"
    "platform/crypto/probe.cpp platform/engine/geometry.h no"
    "platform/toolkit/layout/probe.cpp platform/toolkit/list.h no"
    "gameplay/rules/probe.cpp gameplay/game_mediator.h no"
    "gameplay/probe.cpp gameplay/rules/moves.h yes"
    "economy/probe.cpp gameplay/rules/moves.h no"
    "flow/probe.cpp ui/bindings/catalogue.h yes"
    "devserver/main.cpp framework/core/app.h no"
    "devserver/probe.cpp protocol/requests.h yes"
    "app/main.cpp app/wiring.h yes"
)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0
for row in "${rows[@]}"; do
    read -r file header allowed <<<"$row"
    rm -rf "$tree"/*
    mkdir -p "$tree/scripts" "$tree/assets/ui" "$tree/src/$(dirname "$file")"
    cp "$project/scripts/check-floors" "$project/scripts/common.sh" "$tree/scripts/"
    cp "$project/src/CMakeLists.txt" "$tree/src/"
    cp "$project/assets/ui/CMakeLists.txt" "$tree/assets/ui/"
    echo "#include \"$header\"" >"$tree/src/$file"
    if "$tree/scripts/check-floors" >/dev/null; then got=yes; else got=no; fi
    if [ "$got" != "$allowed" ]; then
        echo "$file including $header: expected $allowed, got $got"
        failed=1
    fi
done
exit $failed
