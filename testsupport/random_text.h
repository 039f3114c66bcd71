#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

// `length` characters drawn from `alphabet`, or any bytes at all when the
// alphabet is empty: the texts the property tests feed to the readers.
std::string RandomText(std::mt19937& random, std::size_t length, std::string_view alphabet);
