#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Tavrin needs.
# Idempotent: packages already present are not touched, so a warm run takes about a second.
set -euo pipefail

packages=(
    # toolchain
    build-essential cmake pkg-config ninja-build ccache clang lld libclang-rt-14-dev clang-format python3
    # Qt 6.4 and the QML modules the app imports at run time
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qt6-shadertools-dev
    qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev qt6-l10n-tools
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
    qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qttest
    qml6-module-qtquick-shapes qml6-module-qt5compat-graphicaleffects
    # async, keychain, video, QR codes
    qcoro-qt6-dev qtkeychain-qt6-dev libsecret-1-0 libmpv-dev mpv libqrencode-dev
    # displays and GL for tests that draw
    xvfb xauth libx11-dev libgl1-mesa-dri libglx-mesa0 libegl-mesa0
    # keys typed into the app by the run command's smoke check
    xdotool
    # a real secret service for the keychain integration test
    dbus dbus-bin dbus-x11 gnome-keyring
    # test media
    ffmpeg
    # fonts, Arabic included
    fontconfig fonts-dejavu-core fonts-noto-ui-core fonts-noto-core fonts-material-design-icons-iconfont
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
    echo "install-deps: all ${#packages[@]} packages present"
    exit 0
fi

echo "install-deps: installing ${#missing[@]} packages: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "install-deps: run this as root (there is no sudo here): ${missing[*]}" >&2
        exit 1
    fi
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
