/* Turns a VORLAN grid into an ESRI grid: runoff RAIN RESULT */

#include <brvTools.h>

#include <stdio.h>

int main(int IntCount, char** PtrArguments) {
    if (IntCount != 3) {
        fprintf(stderr, "usage: runoff RAIN RESULT\n");
        return 2;
    }
    brvLoadVORLANFile("rain", PtrArguments[1]);
    printf("Rain at 11.2 E, 46.8 N: %g mm\n", brvGetValueCoords("rain", 11.2, 46.8));
    brvWriteARCGISFile("rain", PtrArguments[2]);
    if (!brvLastCmdSuccess()) {
        fprintf(stderr, "%s\n", brvLastError());
        return 1;
    }
    return 0;
}
