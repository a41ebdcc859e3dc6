#!/usr/bin/env python3
"""Prints the powers-of-ten tables of engine/powers_of_ten.cpp.

Each entry is the 80-bit extended number (64-bit significand) nearest to the
power, ties to even, computed here with exact integer arithmetic so that the
table does not depend on any C library's decimal conversion.
"""


def nearest_extended(n):
    value = 10 ** n
    bits = value.bit_length()
    shift = bits - 64
    if shift <= 0:
        return value, 0
    q, r = divmod(value, 1 << shift)
    half = 1 << (shift - 1)
    if r > half or (r == half and q & 1):
        q += 1
    if q.bit_length() > 64:
        q >>= 1
        shift += 1
    return q, shift


def literal(n):
    significand, shift = nearest_extended(n)
    return f"0x{significand:X}p{shift:+d}L"


def table(name, exponents):
    print(f"constexpr long double {name}[{len(exponents)}] = {{")
    for n in exponents:
        print(f"    {literal(n)},  // 1e{n}")
    print("};")


# The tables stand as this script prints them, one entry a line.
print("// clang-format off")
table("kPowersOfTen", range(0, 32))
table("kPowersOfTen32", [32 * k for k in range(16)])
table("kPowersOfTen512", [512 * k for k in range(10)])
print("// clang-format on")
