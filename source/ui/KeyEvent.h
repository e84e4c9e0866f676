#pragma once

#include <cstdint>
#include <string>

namespace ui {

// Key codes: letters are the codes of the upper-case letters ('A' is 0x41), digits their
// characters ('0' is 0x30); the other keys use the classic virtual-key numbers below.
namespace KeyCode {
constexpr std::uint32_t backspace = 0x08;
constexpr std::uint32_t tab = 0x09;
constexpr std::uint32_t enter = 0x0D;
constexpr std::uint32_t shift = 0x10;
constexpr std::uint32_t control = 0x11;
constexpr std::uint32_t alt = 0x12;
constexpr std::uint32_t escape = 0x1B;
constexpr std::uint32_t space = 0x20;
constexpr std::uint32_t pageUp = 0x21;
constexpr std::uint32_t pageDown = 0x22;
constexpr std::uint32_t end = 0x23;
constexpr std::uint32_t home = 0x24;
constexpr std::uint32_t left = 0x25;
constexpr std::uint32_t up = 0x26;
constexpr std::uint32_t right = 0x27;
constexpr std::uint32_t down = 0x28;
constexpr std::uint32_t insert = 0x2D;
constexpr std::uint32_t del = 0x2E;
constexpr std::uint32_t f1 = 0x70;  // F1 to F12 follow one after another
constexpr std::uint32_t unknown = 0;
}  // namespace KeyCode

namespace KeyFlag {
constexpr std::uint32_t shift = 1;
constexpr std::uint32_t control = 2;
constexpr std::uint32_t alt = 4;
}  // namespace KeyFlag

enum class KeyAction {
    keyDown,  // also every auto-repeat of a held key
    keyUp,
    text,  // typed text, separate from the key-downs that produced it
};

struct KeyEvent {
    KeyAction action = KeyAction::keyDown;
    std::uint32_t keyCode = KeyCode::unknown;
    std::uint32_t flags = 0;  // KeyFlag bits of the modifiers held
    bool repeat = false;      // a key-down made by auto-repeat
    std::string text;         // UTF-8, for KeyAction::text

    bool noModifiers() const { return (flags & (KeyFlag::control | KeyFlag::alt)) == 0; }
};

}  // namespace ui
