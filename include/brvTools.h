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
 * Threads. Maps and status belong to the process, and nothing is locked: make one call at a time.
 *
 * Locale. Files and text results always have a decimal point, whatever locale the host chooses.
 */
#ifndef BRVTOOLS_H
#define BRVTOOLS_H

#include <stdint.h>

/* The names are undecorated, and on Windows the calling convention is cdecl. */
#if defined(_WIN32) && defined(BRVTOOLS_BUILDING)
#define BRV_API(Type) __declspec(dllexport) Type __cdecl
#elif defined(_WIN32)
#define BRV_API(Type) Type __cdecl
#elif defined(__GNUC__)
#define BRV_API(Type) __attribute__((visibility("default"))) Type
#else
#define BRV_API(Type) Type
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- The call status. These three never fail. ---- */

/** 0 if a call has failed since brvLastError was last called (or since loading), else 1. */
BRV_API(int32_t) brvLastCmdSuccess(void);

/**
 * The message of the latest failure, or an empty text if there has been none. Sets the status back
 * to success, but keeps the message: only brvLastCmdSuccess tells whether it is news. The text is
 * valid until the next call that fails.
 */
BRV_API(const char*) brvLastError(void);

/**
 * The text result: what the latest successful brvGetXDimension, brvGetYDimension, brvGetResolution
 * or brvGetMetadata gave, as text; empty before the first. It is valid until one of these four next
 * succeeds.
 */
BRV_API(const char*) brvLastResult(void);

/* ---- Names ---- */

/**
 * 1 if there is a map of this name, else 0. Never touches the status: a null text or a lack of
 * memory just gives 0.
 */
BRV_API(int32_t) brvMapExists(const char* StgMapName);

/** Removes a map and frees its memory. */
BRV_API(void) brvDeleteMap(const char* StgMapName);

/** Gives a map a free name. Its own name is not free. */
BRV_API(void) brvRenameMap(const char* StgMapName, const char* StgNewName);

/* ---- Files. A file name goes to the C runtime as it is. ---- */

/**
 * Loads an ESRI ASCII grid under a free name. The header must have exactly the tags ncols, nrows,
 * xllcorner, yllcorner, cellsize and NODATA_value (or nodata_value), in this order and this case.
 * Fails when the file can't be opened, a tag is wrong, the dimensions are negative or too large, or
 * a cell is missing or not a finite decimal number. What follows the last cell is ignored.
 */
BRV_API(void) brvLoadARCGISFile(const char* StgMapName, const char* StgFileName);

/**
 * Loads a VORLAN grid under a free name. The lines before the table become the metadata, the first
 * two X values give the cell size, and the no-data value is -9999. A cell that is not a number
 * reads as 0. Fails when the file can't be opened, one of the two "degN/degE" lines is missing,
 * the table has fewer than two columns or no row, or its lines differ in length.
 */
BRV_API(void) brvLoadVORLANFile(const char* StgMapName, const char* StgFileName);

/**
 * Writes a map as an ESRI ASCII grid, northern row first, replacing any file of that name. Cells
 * and the no-data value get 6 significant digits; corner and cell size get enough to keep the map
 * within a millionth of a cell of its place. The metadata is not written, and a file that holds an
 * infinity or NaN can't be loaded again. Fails when the file can't be opened or written in full;
 * the part that was written then stays.
 */
BRV_API(void) brvWriteARCGISFile(const char* StgMapName, const char* StgFileName);

/* ---- Queries ---- */

/** The number of columns. Also sets the text result. */
BRV_API(int32_t) brvGetXDimension(const char* StgMapName);

/** The number of rows. Also sets the text result. */
BRV_API(int32_t) brvGetYDimension(const char* StgMapName);

/** The cell size, in the unit of the coordinates. Also sets the text result, to 6 digits. */
BRV_API(double) brvGetResolution(const char* StgMapName);

/** The metadata. It becomes the text result and has that lifetime: see brvLastResult. */
BRV_API(const char*) brvGetMetadata(const char* StgMapName);

/** Replaces the metadata. */
BRV_API(void) brvSetMetadata(const char* StgMapName, const char* StgMetadata);

/**
 * The value in column LngX and row LngY; for a missing cell, the map's no-data value. Fails when
 * there is no such cell.
 */
BRV_API(double) brvGetValueIndices(const char* StgMapName, int32_t LngX, int32_t LngY);

/**
 * The value of the cell that holds a point. A border between two cells belongs to the eastern or
 * northern one, and all four borders of the map are inside it. Fails for a point outside, or NaN.
 */
BRV_API(double) brvGetValueCoords(const char* StgMapName, double DblX, double DblY);

#ifdef __cplusplus
}
#endif

#endif
