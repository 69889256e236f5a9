/**
 * brvTools keeps geographic grids ("maps") in memory under names.
 *
 * Maps. A map is a rectangle of square cells that hold doubles, with a place on the ground, a
 * no-data value that marks missing cells, and a free metadata text. Columns and rows count from 0.
 * Column 0 is the western one, and the rows keep the order of the file they came from: in an ESRI
 * grid, row 0 is the northern one. A map has at most 2,147,483,647 cells, of 8 bytes each.
 *
 * Names. A name is any NUL-terminated text, the empty one too, and is compared byte by byte. No
 * function replaces a map: a name that is read must exist, a name that is written must be free,
 * and both are checked, in this order, before anything else.
 *
 * Failures. No function throws or ends the process. One that fails records a message, leaves every
 * map as it was, and returns 0, 0.0 or an empty text. Besides the failures named below, each one
 * can fail for a null text and for lack of memory. The status latches: it stays "failed" through
 * later successful calls until brvLastError is called. So a host may check after each call or once
 * after many:
 *
 *     if (!brvLastCmdSuccess()) {
 *         fprintf(stderr, "%s\n", brvLastError());
 *     }
 *
 * Texts. The library copies the texts it is given. Those it returns are never null and stay its
 * own: don't change or free them, and copy what you need beyond the lifetime stated. Unloading the
 * library frees them, and all maps.
 *
 * Loading. Load the DLL once and keep it: its C++ runtime leaks a thread-local slot, four handles
 * and about 20 KB each time it is unloaded, and after about a thousand rounds the process ends.
 *
 * Threads. Maps and status belong to the process, and nothing is locked: make one call at a time.
 *
 * Numbers. Files and text results always have a decimal point, whatever locale the host chooses.
 * Whatever floating-point mode it chooses, each call runs in the default one (rounding to nearest,
 * no traps, no flush to zero) and leaves the host's mode and exception flags as it found them, also
 * when it fails.
 */
#ifndef BRVTOOLS_H
#define BRVTOOLS_H

#include <stdint.h>

/* The names are undecorated, and on Windows the calling convention is cdecl. */
#ifdef _WIN32
#define BRV_CALL __cdecl
#else
#define BRV_CALL
#endif

#ifndef BRVTOOLS_BUILDING
#define BRV_API
#elif defined(_WIN32)
#define BRV_API __declspec(dllexport)
#else
#define BRV_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- The call status. These three never fail. ---- */

/** 0 if a call has failed since brvLastError was last called (or since loading), else 1. */
BRV_API int32_t BRV_CALL brvLastCmdSuccess(void);

/**
 * The message of the latest failure, or an empty text if there has been none. Sets the status back
 * to success, but keeps the message: only brvLastCmdSuccess tells whether it is news. The text is
 * valid until the next call that fails.
 */
BRV_API const char* BRV_CALL brvLastError(void);

/**
 * The text result: what the latest successful brvGetXDimension, brvGetYDimension, brvGetResolution
 * or brvGetMetadata gave, as text; empty before the first. It is valid until one of these four next
 * succeeds.
 */
BRV_API const char* BRV_CALL brvLastResult(void);

/* ---- Names ---- */

/**
 * 1 if there is a map of this name, else 0. Never touches the status: a null text or a lack of
 * memory just gives 0.
 */
BRV_API int32_t BRV_CALL brvMapExists(const char* StgMapName);

/** Removes a map and frees its memory. */
BRV_API void BRV_CALL brvDeleteMap(const char* StgMapName);

/** Gives a map a free name. Its own name is not free. */
BRV_API void BRV_CALL brvRenameMap(const char* StgMapName, const char* StgNewName);

/* ---- Files. A file name goes to the C runtime as it is. ---- */

/**
 * Loads an ESRI ASCII grid under a free name. The header must have exactly the tags ncols, nrows,
 * xllcorner, yllcorner, cellsize and NODATA_value (or nodata_value), in this order and this case.
 * Fails when the file can't be opened, a tag is wrong, the dimensions are negative or too large, or
 * a cell is missing or not a finite decimal number. What follows the last cell is ignored.
 */
BRV_API void BRV_CALL brvLoadARCGISFile(const char* StgMapName, const char* StgFileName);

/**
 * Loads a VORLAN grid under a free name. The lines before the table become the metadata, the first
 * two X values give the cell size, and the no-data value is -9999. A cell that is not a number
 * reads as 0. Fails when the file can't be opened, one of the two "degN/degE" lines is missing,
 * the table has fewer than two columns or no row, or its lines differ in length.
 *
 * The X values must ascend evenly, and the Y values run either way by the same step. This isn't
 * checked: any other table loads and reads truly by indices, but is misplaced by coordinates, and
 * so in brvAdd and its like.
 */
BRV_API void BRV_CALL brvLoadVORLANFile(const char* StgMapName, const char* StgFileName);

/**
 * Writes a map as an ESRI ASCII grid, northern row first, replacing any file of that name. Cells
 * and the no-data value get 6 significant digits; corner and cell size get enough to keep the map
 * within two millionths of a cell of its place, even at its far edge. The metadata is not written,
 * and a file that holds an infinity or NaN can't be loaded again. Fails when the file can't be
 * opened or written in full; the part that was written then stays.
 */
BRV_API void BRV_CALL brvWriteARCGISFile(const char* StgMapName, const char* StgFileName);

/* ---- Queries ---- */

/** The number of columns. Also sets the text result. */
BRV_API int32_t BRV_CALL brvGetXDimension(const char* StgMapName);

/** The number of rows. Also sets the text result. */
BRV_API int32_t BRV_CALL brvGetYDimension(const char* StgMapName);

/** The cell size, in the unit of the coordinates. Also sets the text result, to 6 digits. */
BRV_API double BRV_CALL brvGetResolution(const char* StgMapName);

/** The metadata. It becomes the text result and has that lifetime: see brvLastResult. */
BRV_API const char* BRV_CALL brvGetMetadata(const char* StgMapName);

/** Replaces the metadata. */
BRV_API void BRV_CALL brvSetMetadata(const char* StgMapName, const char* StgMetadata);

/**
 * The value in column LngX and row LngY; for a missing cell, the map's no-data value. Fails when
 * there is no such cell.
 */
BRV_API double BRV_CALL brvGetValueIndices(const char* StgMapName, int32_t LngX, int32_t LngY);

/**
 * The value of the cell that holds a point. A border between two cells belongs to the eastern or
 * northern one, and all four borders of the map are inside it. Fails for a point outside, or NaN.
 * The borders come from adding the cell size again and again, so they can be a rounding error off:
 * ten cells of 0.1 from 0 end just short of 1. Aim inside a cell rather than at its edge.
 */
BRV_API double BRV_CALL brvGetValueCoords(const char* StgMapName, double DblX, double DblY);

/*
 * ---- Arithmetic ----
 *
 * From here on, each function stores a new map without metadata under a free destination name and
 * leaves its sources alone. One map may serve as both sources. All but brvSubdivide fail when the
 * result would have no cells.
 *
 * A result has the grid and the no-data value of one source, and is missing wherever a source is.
 * A computed value that happens to equal the no-data value counts as missing from then on. A zero
 * divisor is no failure: it gives an infinity or NaN.
 *
 * Cell sizes are compared exactly. A VORLAN grid with the X values 10.05 and 10.15 has the cell
 * size 0.09999999999999964, so brvDivide refuses it as the divisor of an ESRI grid of 0.1.
 */

/**
 * The sum, on the grid of the map with the smaller cells, or of map 1 where they are equal. The
 * other map is read at the centre of each cell, and the call fails unless it covers them all.
 * brvIntersection cuts two maps to the ground that they share.
 */
BRV_API void BRV_CALL brvAdd(const char* StgSourceMap1, const char* StgSourceMap2,
                             const char* StgDestinationMap);

/**
 * Map 1 minus map 2, on the grid of map 1. Cells are paired by column and row, not by place: make
 * sure that the maps cover the same ground and that their rows run the same way. Fails when the
 * dimensions differ.
 */
BRV_API void BRV_CALL brvSubtract(const char* StgSourceMap1, const char* StgSourceMap2,
                                  const char* StgDestinationMap);

/** The product, on the same terms as brvAdd. */
BRV_API void BRV_CALL brvMultiply(const char* StgSourceMap1, const char* StgSourceMap2,
                                  const char* StgDestinationMap);

/**
 * Map 1 divided by map 2, on the grid of map 1. Map 2 is read at the centre of each cell. Fails
 * when map 2 has smaller cells, or doesn't cover all those centres.
 */
BRV_API void BRV_CALL brvDivide(const char* StgSourceMap1, const char* StgSourceMap2,
                                const char* StgDestinationMap);

/** Each cell times a number. */
BRV_API void BRV_CALL brvScalarMultiply(const char* StgSourceMap, const char* StgDestinationMap,
                                        double DblFactor);

/** Each cell divided by a number. */
BRV_API void BRV_CALL brvScalarDivide(const char* StgSourceMap, const char* StgDestinationMap,
                                      double DblDivisor);

/** Each cell rounded to the nearest integer, halves upward: 2.5 gives 3 and -2.5 gives -2. */
BRV_API void BRV_CALL brvRoundContents(const char* StgSourceMap, const char* StgDestinationMap);

/* ---- Resampling, cutting and masking. But for brvMask, they keep the no-data value. ---- */

/**
 * Resamples to a new cell size, with as many cells as fit from the outer corner of cell (0, 0) on.
 * Each is interpolated between four source centres, at its south-western corner if the new size
 * divides the old one and otherwise at another fixed point in it. No such point is taken within a
 * source cell of the border, so some outer cells stay missing; in a narrow map, all do. So does a
 * cell that would draw on a missing one. Fails when the size is not above 0 or gives no cells or
 * too many, and when the map is wide enough for a row of points but too short for it.
 */
BRV_API void BRV_CALL brvBilinearInterpolation(const char* StgSourceMap,
                                               const char* StgDestinationMap,
                                               double DblNewResolution);

/**
 * Splits each cell into IntParts by IntParts cells of the same value. Fails when IntParts is below
 * 1 or gives too many cells.
 */
BRV_API void BRV_CALL brvSubdivide(const char* StgSourceMap, const char* StgDestinationMap,
                                   int32_t IntParts);

/**
 * Cuts two maps to the ground that they share, each in its own cells and row order, and stores both
 * pieces or neither. Aligned grids give exactly their common cells. In others, the finer map keeps
 * the cells whose centres lie on the shared ground and the other piece covers those centres, so the
 * pieces suit brvAdd and brvMultiply. The exception is grids offset by just half a cell (to within
 * a ten-thousandth): their centres lie on the other's edges, where rounding decides. Fails when the
 * two destinations are the same name, or the shared ground is less than one finer cell across.
 */
BRV_API void BRV_CALL brvIntersection(const char* StgSourceMap1, const char* StgSourceMap2,
                                      const char* StgDestinationMap1,
                                      const char* StgDestinationMap2);

/**
 * A copy of the source with DblNewValue wherever the mask holds exactly DblMaskValue. The result's
 * no-data value is always -9999: missing cells are converted, and a DblNewValue of -9999 blanks
 * cells out. Cells are paired by column and row, as in brvSubtract. Fails when the dimensions
 * differ.
 */
BRV_API void BRV_CALL brvMask(const char* StgSourceMap, const char* StgMaskMap,
                              const char* StgDestinationMap, double DblMaskValue,
                              double DblNewValue);

/**
 * Copies the cells from the one that holds the north-western point to the one that holds the
 * south-eastern point, both included and found as by brvGetValueCoords. Fails when DblNWX > DblSEX,
 * when DblSEY > DblNWY, or when a point is outside.
 */
BRV_API void BRV_CALL brvExtract(const char* StgSourceMap, const char* StgDestinationMap,
                                 double DblNWX, double DblNWY, double DblSEX, double DblSEY);

#ifdef __cplusplus
}
#endif

#endif
