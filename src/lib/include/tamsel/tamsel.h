/* Tamsel: conversion of Chinese text between Simplified and Traditional
 * script, and between the GBK and BIG5 encodings.
 *
 * Every function may be called from many threads at once; a converter
 * (tamsel_converter) is used by one thread at a time. The library never
 * aborts, exits, prints or reads the environment: each failure is a
 * tamsel_status, described in a tamsel_error when the caller passes one. */
#ifndef TAMSEL_TAMSEL_H
#define TAMSEL_TAMSEL_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define TAMSEL_API __attribute__((visibility("default")))
#else
#define TAMSEL_API
#endif

/* The version of the header; tamsel_version() gives the library's. */
#define TAMSEL_VERSION_MAJOR 1
#define TAMSEL_VERSION_MINOR 6
#define TAMSEL_VERSION_PATCH 3

/* The four conversions, as the command line names them. */
typedef enum tamsel_direction {
    TAMSEL_S2T = 0, /* simplified to traditional */
    TAMSEL_T2S = 1, /* traditional (either standard) to simplified */
    TAMSEL_B2S = 2, /* to simplified, through BIG5 before the script change */
    TAMSEL_S2B = 3  /* to traditional, through BIG5 after the script change */
} tamsel_direction;

/* The usage traditional forms are chosen in (s2t and s2b; the other two
 * directions ignore it). */
typedef enum tamsel_usage {
    TAMSEL_USAGE_AUTO = 0,     /* classical when the text's first 32 KB read as classical */
    TAMSEL_USAGE_MODERN = 1,
    TAMSEL_USAGE_CLASSICAL = 2 /* forms as classical verse writes them; slower */
} tamsel_usage;

typedef enum tamsel_encoding {
    TAMSEL_UTF8 = 0,
    TAMSEL_GBK = 1,        /* with GB18030's four-byte sequences, 0x80 the euro sign */
    TAMSEL_BIG5 = 2,
    TAMSEL_BIG5_HKSCS = 3,
    TAMSEL_GB18030 = 4,
    TAMSEL_UTF16LE = 5,
    TAMSEL_UTF16BE = 6,
    TAMSEL_UTF16 = 7       /* read in its byte-order mark's order (big-endian without
                              one); written little-endian with a mark */
} tamsel_encoding;

typedef enum tamsel_status {
    TAMSEL_OK = 0,
    TAMSEL_ERROR_ARGUMENT = 1,      /* a null pointer or a value out of range */
    TAMSEL_ERROR_INVALID_INPUT = 2, /* a byte sequence invalid in the input encoding */
    TAMSEL_ERROR_UNWRITABLE = 3,    /* a character that BIG5 on the way, or the output
                                       encoding, lacks */
    TAMSEL_ERROR_UNDETECTED = 4,    /* the encoding cannot be told with confidence */
    TAMSEL_ERROR_NO_MEMORY = 5,     /* memory or threads ran out */
    TAMSEL_ERROR_REFUSED = 6        /* the direction takes no text in the encoding found: b2s
                                       converts BIG5 text, not GBK */
} tamsel_status;

/* Flags for the conversions. */
#define TAMSEL_REPLACE_INVALID 1u    /* read an invalid sequence as U+FFFD instead of failing */
#define TAMSEL_REPLACE_UNWRITABLE 2u /* write a lacking character as its best fit or '?' */

/* What went wrong. offset is the input's byte offset of the invalid
 * sequence or the unwritable character, and character is the latter's code
 * point; both are 0 for the other failures. */
typedef struct tamsel_error {
    tamsel_status status;
    size_t offset;
    unsigned long character;
    char message[160];
} tamsel_error;

/* The library's version, "MAJOR.MINOR.PATCH". */
TAMSEL_API const char* tamsel_version(void);

/* "s2t", "t2s", "b2s" or "s2b", any case. */
TAMSEL_API tamsel_status tamsel_direction_from_name(const char* name, tamsel_direction* direction);
/* "utf-8", "gbk", "big5", "big5-hkscs", "gb18030", "utf-16le", "utf-16be",
 * "utf-16" (also "utf8", "cp936", "cp950", "big5hkscs"), any case, and back
 * (the first of these names; NULL for a value out of range). */
TAMSEL_API tamsel_status tamsel_encoding_from_name(const char* name, tamsel_encoding* encoding);
TAMSEL_API const char* tamsel_encoding_name(tamsel_encoding encoding);

/* The encoding the command line writes when none is asked for: the
 * input's, except that s2b writes BIG5, and BIG5 converted to simplified is
 * written as GBK. */
TAMSEL_API tamsel_status tamsel_output_encoding(tamsel_direction direction, tamsel_encoding from,
                                                tamsel_encoding* to);

/* Converts UTF-8 text of the given length (zero bytes included) into
 * *out, *out_length bytes of UTF-8 followed by a zero byte, which the
 * caller frees with tamsel_free. On failure *out is NULL. error may be NULL. */
TAMSEL_API tamsel_status tamsel_convert(tamsel_direction direction, tamsel_usage usage, unsigned flags,
                                        const char* text, size_t length, char** out, size_t* out_length,
                                        tamsel_error* error);

/* The same on bytes in the encoding from, written in the encoding to. */
TAMSEL_API tamsel_status tamsel_convert_bytes(tamsel_direction direction, tamsel_usage usage,
                                              tamsel_encoding from, tamsel_encoding to, unsigned flags,
                                              const char* bytes, size_t length, char** out,
                                              size_t* out_length, tamsel_error* error);

/* The same into the caller's memory, out, of capacity bytes, which must be
 * at least tamsel_output_bound(length): a caller converting text after text
 * into one buffer spares the allocation, and the first writes to fresh
 * memory, which can cost as much as the conversion. *out_length is the
 * length written, followed by a zero byte. */
TAMSEL_API size_t tamsel_output_bound(size_t length);
TAMSEL_API tamsel_status tamsel_convert_bytes_into(tamsel_direction direction, tamsel_usage usage,
                                                   tamsel_encoding from, tamsel_encoding to, unsigned flags,
                                                   const char* bytes, size_t length, char* out, size_t capacity,
                                                   size_t* out_length, tamsel_error* error);

/* What a conversion let pass under TAMSEL_REPLACE_INVALID and
 * TAMSEL_REPLACE_UNWRITABLE: how many invalid sequences it read as U+FFFD
 * and how many characters it wrote as a best fit or '?', with the input's
 * byte offset of the first of each (0 without one) and the first such
 * character. Without its flag, a loss is the failure instead. */
typedef struct tamsel_losses {
    size_t invalid;
    size_t invalid_offset;
    size_t unwritable;
    size_t unwritable_offset;
    unsigned long unwritable_character;
} tamsel_losses;

/* tamsel_convert_bytes_into that also gives in *losses what the flags let
 * pass: tamsel-convert converts each chunk of its input so, and reports
 * the losses. */
TAMSEL_API tamsel_status tamsel_convert_bytes_counting(tamsel_direction direction, tamsel_usage usage,
                                                       tamsel_encoding from, tamsel_encoding to, unsigned flags,
                                                       const char* bytes, size_t length, char* out,
                                                       size_t capacity, size_t* out_length, tamsel_losses* losses,
                                                       tamsel_error* error);

/* Frees what a conversion gave; NULL is allowed. */
TAMSEL_API void tamsel_free(void* bytes);

/* The encoding of a text, found as the command line finds it: plain ASCII
 * decides nothing, and the 64 KB after the first other byte are weighed.
 * complete says the bytes are the whole text. mark_length is the length of
 * the byte-order mark the text starts with; reason says how the encoding
 * was found, or, with TAMSEL_ERROR_UNDETECTED, why it could not be. */
typedef struct tamsel_detection {
    tamsel_encoding encoding;
    size_t mark_length;
    const char* reason;
} tamsel_detection;

TAMSEL_API tamsel_status tamsel_detect(const char* bytes, size_t length, int complete,
                                       tamsel_detection* detection, tamsel_error* error);

/* The same for a text to be converted in the direction, which refuses an
 * encoding as tamsel-convert does when it finds it: b2s converts BIG5
 * text, and fails with TAMSEL_ERROR_REFUSED on text found as GBK or
 * GB18030, whose simplified characters would be lost on the way through
 * BIG5 (t2s converts such text). */
TAMSEL_API tamsel_status tamsel_detect_for(tamsel_direction direction, const char* bytes, size_t length,
                                           int complete, tamsel_detection* detection, tamsel_error* error);

/* A text that arrives in pieces. Each feed gives in *out what of the text
 * so far converts the same whatever follows, and holds back the rest (at
 * most about 1 MB beyond the piece, cut where the command line cuts its
 * chunks, so no phrase is split); finish gives the rest, after which the
 * converter starts on a new text. Together the outputs are the conversion
 * of the whole text. With TAMSEL_USAGE_AUTO, s2t and s2b also hold back
 * the text's first 32 KB, which the usage is judged from. After a failure
 * every later call fails alike, and offsets count from the text's start. */
typedef struct tamsel_converter tamsel_converter;

TAMSEL_API tamsel_converter* tamsel_converter_new(tamsel_direction direction, tamsel_usage usage,
                                                  tamsel_encoding from, tamsel_encoding to, unsigned flags,
                                                  tamsel_error* error);
TAMSEL_API tamsel_status tamsel_converter_feed(tamsel_converter* converter, const char* bytes, size_t length,
                                               char** out, size_t* out_length, tamsel_error* error);
TAMSEL_API tamsel_status tamsel_converter_finish(tamsel_converter* converter, char** out, size_t* out_length,
                                                 tamsel_error* error);
TAMSEL_API void tamsel_converter_free(tamsel_converter* converter);

#ifdef __cplusplus
}
#endif

#endif
