/* Checks rounding, which is the first thing that a parent's -ffast-math would optimise away. */

#include <brvTools.h>

#include <stdio.h>

int main(void) {
    FILE* PtrFile = fopen("cell.asc", "w");
    fputs("ncols 1 nrows 1 xllcorner 0 yllcorner 0 cellsize 1 NODATA_value -1 2.7", PtrFile);
    fclose(PtrFile);

    brvLoadARCGISFile("cell", "cell.asc");
    brvRoundContents("cell", "rounded");
    const double DblRounded = brvGetValueIndices("rounded", 0, 0);
    printf("2.7 rounds to %g\n", DblRounded);
    return DblRounded == 3 ? 0 : 1;
}
