/* Estimates runoff from rainfall and the share of it that runs off, which is 0 on a lake.
 * The two grids differ in format, extent, cell size and no-data value. */

#include <brvTools.h>

#include <stdio.h>

static void Describe(const char* StgMapName) {
    printf("%-7s %d by %d cells of %g degrees\n", StgMapName, (int)brvGetXDimension(StgMapName),
           (int)brvGetYDimension(StgMapName), brvGetResolution(StgMapName));
}

int main(int IntCount, char** PtrArguments) {
    if (IntCount != 4) {
        fprintf(stderr, "usage: runoff RAIN_VORLAN SHARE_ESRI RESULT_ESRI\n");
        return 2;
    }

    /* The status latches, so one look covers all the calls before it. */
    brvLoadVORLANFile("rain", PtrArguments[1]);
    brvLoadARCGISFile("share", PtrArguments[2]);
    if (!brvLastCmdSuccess()) {
        fprintf(stderr, "%s\n", brvLastError());
        return 1;
    }
    Describe("rain");
    Describe("share");

    /* This fails, as the finer grid reaches beyond the other. Reading why resets the status. */
    brvMultiply("rain", "share", "product");
    if (!brvLastCmdSuccess()) {
        printf("Before cutting to a common extent: %s\n", brvLastError());
    }

    brvIntersection("rain", "share", "rain here", "share here");
    brvMultiply("rain here", "share here", "product");
    brvMask("product", "share here", "runoff", 0.0, -9999.0); /* Blank out the lake. */
    Describe("runoff");
    printf("Runoff at 11.2 E, 46.8 N: %g mm\n", brvGetValueCoords("runoff", 11.2, 46.8));
    brvWriteARCGISFile("runoff", PtrArguments[3]);
    if (!brvLastCmdSuccess()) {
        fprintf(stderr, "%s\n", brvLastError());
        return 1;
    }
    return 0;
}
