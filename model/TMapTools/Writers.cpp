#include "model/TMapTools.h"

#include "model/NumberText.h"
#include "model/TMapTools/Walks.h"

#include <ostream>

void TMapTools::WriteFlatFile(const TMap* PtrMap, std::ostream& Stream, char ChrSeparator) {
    for (const std::vector<double>& VecRow : PtrMap->MbrVecValues) {
        WriteNumberLine(VecRow, Stream, ChrSeparator);
    }
}

void TMapTools::WriteCSVFile(const TMap* PtrMap, std::ostream& Stream) {
    VisitByColumn(*PtrMap, [&](std::int32_t LngX, std::int32_t LngY, double DblValue) {
        const auto PtrCentre = PtrMap->GetCoordinates(LngX, LngY);
        Stream << PtrCentre->MbrDblX << ',' << PtrCentre->MbrDblY << ',' << DblValue << std::endl;
    });
}
