#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

/// Reads words and decimal numbers as `>>` does in the classic locale, several times as fast.
///
/// Each read skips white space and stops at the first character that can't continue its token. It
/// sets the state of the stream as `>>` would, so after one failure every read fails.
class TTokenReader {
public:
    explicit TTokenReader(std::istream& Stream) : MbrStream(Stream), MbrPtrBuffer(Stream.rdbuf()) {}

    /// The next word, cut short where it is too long to be any tag; empty after a failure.
    std::string ReadTag();

    /// Fails for a number that doesn't fit.
    std::optional<std::int32_t> ReadInteger();

    /// Fails for a number that is too large, and for an exponent without digits.
    std::optional<double> ReadDouble();

private:
    bool BeginToken();
    template <class TAccepts>
    bool Take(TAccepts Accepts);
    bool TakeDigits();
    std::optional<double> FinishNumber(double DblLowest, double DblHighest);

    std::istream& MbrStream;
    std::streambuf* MbrPtrBuffer;
    int MbrIntNext = 0; ///< The character that the buffer would give next.
    std::string MbrStgToken;
};
