#pragma once
// Reads the saved dog choice ("SelectedDog") for the stages and the dressed dog that index arrays by it.
// A value outside [0, count) is logged and read as the first dog; the saved value itself is left alone,
// because other readers give -1 a meaning of its own (no dog chosen yet).
#include <string_view>

class DogChoice final {
public:
    static constexpr int DogCount = 3;

    static int Read(int count, std::string_view reader);  // count <= 0 reads as 0
};
