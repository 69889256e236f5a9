/* A host that loads the library at run time: LoadingHost LIBRARY EXPORT...
 * It is written in C so that the C++ runtime arrives only with the library. */

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define CHECK(Condition)                                                                           \
    if (!(Condition)) {                                                                            \
        printf("Line %d: %s does not hold\n", __LINE__, #Condition);                               \
        exit(EXIT_FAILURE);                                                                        \
    }

typedef void (*TFunction)(void);

#ifdef _WIN32
#include <windows.h>
#define LOAD(StgPath) LoadLibraryA(StgPath)
#define UNLOAD(PtrLibrary) (FreeLibrary(PtrLibrary) != 0)
#define IS_LOADED(StgPath) (GetModuleHandleA("brvTools.dll") != NULL)
#define ADDRESS(PtrLibrary, StgName) GetProcAddress(PtrLibrary, StgName)
#else
#include <dlfcn.h>
#include <sys/resource.h>
#define LOAD(StgPath) dlopen(StgPath, RTLD_NOW)
#define UNLOAD(PtrLibrary) (dlclose(PtrLibrary) == 0)
#define IS_LOADED(StgPath) (dlopen(StgPath, RTLD_NOW | RTLD_NOLOAD) != NULL)
#define ADDRESS(PtrLibrary, StgName) dlsym(PtrLibrary, StgName)
#endif

static void* PtrLibrary;

static TFunction Find(const char* StgName) {
    const uintptr_t Address = (uintptr_t)ADDRESS(PtrLibrary, StgName);
    if (Address == 0) {
        printf("%s is not exported\n", StgName);
        exit(EXIT_FAILURE);
    }
    return (TFunction)Address;
}

#ifdef __SANITIZE_ADDRESS__
/* The sanitizer's allocator can't be run dry; the two other builds do that. */
static void* TakeAllMemory(void) {
    return NULL;
}
#else
/* Allocates until nothing is left, and gives the blocks as a linked list. */
static void* TakeAllMemory(void) {
#ifndef _WIN32
    const struct rlimit Limit = {256 << 20, 256 << 20};
    CHECK(setrlimit(RLIMIT_AS, &Limit) == 0);
#endif
    void* PtrList = NULL;
    for (size_t SizBlock = 1 << 28; SizBlock > 0; SizBlock -= SizBlock > 2048 ? SizBlock / 2 : 8) {
        for (void** PtrBlock; (PtrBlock = malloc(SizBlock)) != NULL; PtrList = PtrBlock) {
            *PtrBlock = PtrList;
        }
    }
    return PtrList;
}
#endif

static void ReleaseMemory(void* PtrList) {
    while (PtrList != NULL) {
        void* PtrNext = *(void**)PtrList;
        free(PtrList);
        PtrList = PtrNext;
    }
}

int main(int IntCount, char** PtrArguments) {
    CHECK(IntCount == 2 + 28);
    PtrLibrary = LOAD(PtrArguments[1]);
    CHECK(PtrLibrary != NULL);
    for (int IntIndex = 2; IntIndex < IntCount; ++IntIndex) {
        Find(PtrArguments[IntIndex]);
    }
    int32_t (*Success)(void) = (int32_t(*)(void))Find("brvLastCmdSuccess");
    const char* (*Error)(void) = (const char* (*)(void))Find("brvLastError");
    const char* (*Result)(void) = (const char* (*)(void))Find("brvLastResult");
    int32_t (*Exists)(const char*) = (int32_t(*)(const char*))Find("brvMapExists");
    void (*Delete)(const char*) = (void (*)(const char*))Find("brvDeleteMap");
    CHECK(Success() == 1 && *Error() == '\0' && *Result() == '\0');

    /* The library's very first exceptions are thrown with no memory left. */
    const char* StgLongName = "a name that is too long for a string to hold without allocating";
    void* PtrMemory = TakeAllMemory();
    CHECK(Exists(StgLongName) == 0 && Success() == 1);
    Delete("absent");
    CHECK(Success() == 0 && strcmp(Error(), "Map does not exist in TARCGISTools::DeleteMap") == 0);
    if (PtrMemory != NULL) {
        Delete(StgLongName);
        CHECK(Success() == 0 && strcmp(Error(), "Out of memory in brvToolsDLL::Guarded") == 0);
    }
    ReleaseMemory(PtrMemory);

    CHECK(UNLOAD(PtrLibrary));
    CHECK(!IS_LOADED(PtrArguments[1]));
    return EXIT_SUCCESS;
}
