// SPDX-License-Identifier: MIT
// The small vocabulary shared by the program and the toolkit: objects,
// points, shift states, mouse buttons, bevels and alignments.
#pragma once

#include <cstdint>

// The root of every object that can be the sender of an event.
class TObject {
public:
  virtual ~TObject() = default;
};

using Word = std::uint16_t;

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

enum TShiftFlag : unsigned {
  ssShift = 1u << 0,
  ssAlt = 1u << 1,
  ssCtrl = 1u << 2,
  ssLeft = 1u << 3,
  ssRight = 1u << 4,
  ssMiddle = 1u << 5,
  ssDouble = 1u << 6,
};

// A set of TShiftFlag values; the empty set is TShiftState().
class TShiftState {
public:
  constexpr TShiftState() = default;
  constexpr TShiftState(TShiftFlag Flag) : Bits(Flag) {}
  constexpr bool Contains(TShiftFlag Flag) const { return (Bits & Flag) != 0; }
  constexpr bool Empty() const { return Bits == 0; }
  constexpr TShiftState operator|(TShiftState Other) const { return FromBits(Bits | Other.Bits); }
  constexpr TShiftState operator&(TShiftState Other) const { return FromBits(Bits & Other.Bits); }
  friend constexpr bool operator==(TShiftState, TShiftState) = default;

private:
  static constexpr TShiftState FromBits(unsigned B) {
    TShiftState S;
    S.Bits = B;
    return S;
  }
  unsigned Bits = 0;
};

constexpr TShiftState operator|(TShiftFlag A, TShiftFlag B) { return TShiftState(A) | B; }

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TBevelCut { bvNone, bvLowered, bvRaised };

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
