#pragma once

namespace dravo::input {

// A key as walking tracks it: the Qt key code and whether it came from the
// keypad. Keypad 7 (Home with the keypad flag) and Home are different keys.
struct TKeyIdentifier {
    int key = 0;
    bool isKeypad = false;

    friend bool operator==(const TKeyIdentifier &a, const TKeyIdentifier &b)
    {
        return a.key == b.key && a.isKeypad == b.isKeypad;
    }
    friend bool operator!=(const TKeyIdentifier &a, const TKeyIdentifier &b) { return !(a == b); }
};

} // namespace dravo::input
