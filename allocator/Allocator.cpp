// The settings of the allocator linked into both programs. jemalloc reads
// this string when it starts, before main; its environment variable
// MALLOC_CONF can still override it.
extern "C" {
// Huge pages for the blocks and for jemalloc's own tables: a whole text's
// report touches each page of its tables once, and every page fault costs
// more than the work done on the page.
extern const char* const malloc_conf;
const char* const malloc_conf = "thp:always,metadata_thp:always";
}
