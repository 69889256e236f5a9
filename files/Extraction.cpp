#include "files/Extraction.h"

#include "files/Decimal.h"

#include <cstdio>
#include <istream>
#include <limits>

namespace {

/// Skips white space, lets `Take(Buffer)` read a token and tell whether that succeeded, and leaves
/// the outcome in the state of the stream.
template <class TTake>
bool Extract(std::istream& Stream, TTake Take) {
    bool BlnTaken = false;
    if (Stream.good()) {
        std::streambuf& Buffer = *Stream.rdbuf();
        while (IsSpace(Buffer.sgetc())) {
            Buffer.sbumpc();
        }
        BlnTaken = Take(Buffer);
        if (Buffer.sgetc() == EOF) {
            Stream.setstate(std::ios::eofbit);
        }
    }
    if (!BlnTaken) {
        Stream.setstate(std::ios::failbit);
    }
    return BlnTaken;
}

template <class TNumber>
std::optional<TNumber> ExtractNumber(std::istream& Stream, TDecimal (&Scan)(std::streambuf&)) {
    using TLimits = std::numeric_limits<TNumber>;
    TDecimal Decimal{};
    const bool BlnTaken = Extract(Stream, [&](std::streambuf& Buffer) {
        Decimal = Scan(Buffer);
        return Decimal.MbrBlnComplete && Decimal.MbrDblValue >= TLimits::lowest() &&
               Decimal.MbrDblValue <= TLimits::max();
    });
    return BlnTaken ? std::optional(static_cast<TNumber>(Decimal.MbrDblValue)) : std::nullopt;
}

} // namespace

std::string ExtractTag(std::istream& Stream) {
    constexpr std::size_t SizLongest = 32;
    std::string StgTag;
    Extract(Stream, [&](std::streambuf& Buffer) {
        while (StgTag.size() < SizLongest && Buffer.sgetc() != EOF && !IsSpace(Buffer.sgetc())) {
            StgTag += static_cast<char>(Buffer.sbumpc());
        }
        return !StgTag.empty();
    });
    return StgTag;
}

std::optional<std::int32_t> ExtractInteger(std::istream& Stream) {
    return ExtractNumber<std::int32_t>(Stream, ScanInteger);
}

std::optional<double> ExtractDouble(std::istream& Stream) {
    return ExtractNumber<double>(Stream, ScanDecimal);
}
