/* The C API as a program outside the tree uses it: built against the
 * installed header and library only. Expected bytes are Python's codecs'
 * and the manual's examples. */
#include <tamsel/tamsel.h>

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

/* Counts every failed CHECK across all tests; main turns a nonzero count into a nonzero exit
   status, so one failure fails the whole run while the remaining checks still execute. */
static int failures;

/* Reports the file, line and source text of a failed condition and keeps going instead of
   aborting. The do-while(0) wrapper makes it one statement, so it can sit under an unbraced
   if/else as in test_detection. */
#define CHECK(condition)                                                              \
    do {                                                                              \
        if (!(condition)) {                                                           \
            fprintf(stderr, "%s:%d: %s failed\n", __FILE__, __LINE__, #condition);    \
            ++failures;                                                               \
        }                                                                             \
    } while (0)

/* A byte string with an explicit length, so expected data may hold embedded NUL bytes that strlen
   would cut short. */
typedef struct bytes {
    const char* data;
    size_t length;
} bytes;

/* Only for string literals: sizeof counts the terminating NUL, which the -1 drops, so
   BYTES("a\0b") has length 3 and BYTES("") has length 0. */
#define BYTES(literal) {literal, sizeof literal - 1}

/* Beyond matching length and bytes, this also requires a NUL right after the output, so every call
   it checks must terminate its result even though the length is returned separately. A NULL
   pointer never matches. */
static int same(const char* out, size_t length, bytes expected)
{
    return out != NULL && length == expected.length && memcmp(out, expected.data, length) == 0
        && out[length] == '\0';
}

static void test_version(void)
{
    /* The version the linked library reports must equal the one the installed header was built
       from. */
    char header[32];
    snprintf(header, sizeof header, "%d.%d.%d", TAMSEL_VERSION_MAJOR, TAMSEL_VERSION_MINOR, TAMSEL_VERSION_PATCH);
    CHECK(strcmp(tamsel_version(), header) == 0);
}

static void test_names(void)
{
    /* A direction of -1 marks a name that must be refused. "T2S" expects uppercase to be accepted,
       while "s2tw" and the empty name must not be. */
    static const struct {
        const char* name;
        int direction;
    } directions[] = {{"s2t", TAMSEL_S2T}, {"T2S", TAMSEL_T2S}, {"b2s", TAMSEL_B2S}, {"s2b", TAMSEL_S2B},
                      {"s2tw", -1},       {"", -1}};
    for (size_t i = 0; i < sizeof directions / sizeof directions[0]; ++i) {
        /* Starts valid so that a refused name leaves nothing unset that the check depends on. */
        tamsel_direction d = TAMSEL_S2T;
        const tamsel_status s = tamsel_direction_from_name(directions[i].name, &d);
        /* Refused names must give TAMSEL_ERROR_ARGUMENT; accepted ones must give TAMSEL_OK and the
           listed value. */
        CHECK(directions[i].direction < 0 ? s == TAMSEL_ERROR_ARGUMENT : s == TAMSEL_OK && (int)d == directions[i].direction);
    }
    /* The compound literal is a writable target, so the NULL name is the only thing that can cause
       the refusal. */
    CHECK(tamsel_direction_from_name(NULL, &(tamsel_direction){TAMSEL_S2T}) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_direction_from_name("s2t", NULL) == TAMSEL_ERROR_ARGUMENT);

    /* Aliases and case variants must map to one value, and tamsel_encoding_name must give back the
       canonical spelling: "cp936" yields TAMSEL_GBK, named "gbk". */
    static const struct {
        const char* name;
        int encoding;
        const char* canonical;
    } encodings[] = {
        {"utf-8", TAMSEL_UTF8, "utf-8"},          {"UTF8", TAMSEL_UTF8, "utf-8"},
        {"gbk", TAMSEL_GBK, "gbk"},               {"cp936", TAMSEL_GBK, "gbk"},
        {"Big5", TAMSEL_BIG5, "big5"},            {"cp950", TAMSEL_BIG5, "big5"},
        {"big5-hkscs", TAMSEL_BIG5_HKSCS, "big5-hkscs"}, {"big5hkscs", TAMSEL_BIG5_HKSCS, "big5-hkscs"},
        {"gb18030", TAMSEL_GB18030, "gb18030"},   {"utf-16le", TAMSEL_UTF16LE, "utf-16le"},
        {"utf-16be", TAMSEL_UTF16BE, "utf-16be"}, {"UTF-16", TAMSEL_UTF16, "utf-16"},
        {"latin1", -1, NULL},                     {"", -1, NULL},
    };
    for (size_t i = 0; i < sizeof encodings / sizeof encodings[0]; ++i) {
        tamsel_encoding e = TAMSEL_UTF8;
        const tamsel_status s = tamsel_encoding_from_name(encodings[i].name, &e);
        if (encodings[i].encoding < 0) {
            CHECK(s == TAMSEL_ERROR_ARGUMENT);
            continue;
        }
        CHECK(s == TAMSEL_OK && (int)e == encodings[i].encoding);
        CHECK(strcmp(tamsel_encoding_name(e), encodings[i].canonical) == 0);
    }
    CHECK(tamsel_encoding_from_name(NULL, &(tamsel_encoding){TAMSEL_UTF8}) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_encoding_from_name("gbk", NULL) == TAMSEL_ERROR_ARGUMENT);
    /* Values outside the enumeration have no name, on either side of the range. */
    CHECK(tamsel_encoding_name((tamsel_encoding)8) == NULL);
    CHECK(tamsel_encoding_name((tamsel_encoding)-1) == NULL);
}

static void test_output_encoding(void)
{
    /* Each row gives the output encoding the library picks for a direction and input encoding.
       Most rows keep the input encoding, but s2b from UTF-8 yields BIG5, t2s from BIG5 yields GBK,
       and b2s from BIG5-HKSCS yields GBK. */
    static const struct {
        tamsel_direction direction;
        tamsel_encoding from, to;
    } cases[] = {
        {TAMSEL_S2T, TAMSEL_GBK, TAMSEL_GBK},         {TAMSEL_S2T, TAMSEL_UTF16, TAMSEL_UTF16},
        {TAMSEL_S2B, TAMSEL_UTF8, TAMSEL_BIG5},       {TAMSEL_T2S, TAMSEL_BIG5, TAMSEL_GBK},
        {TAMSEL_B2S, TAMSEL_BIG5_HKSCS, TAMSEL_GBK},  {TAMSEL_S2T, TAMSEL_BIG5, TAMSEL_BIG5},
        {TAMSEL_T2S, TAMSEL_UTF16BE, TAMSEL_UTF16BE},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        /* An invalid sentinel, so a pass shows the call actually wrote the result. */
        tamsel_encoding to = (tamsel_encoding)-1;
        CHECK(tamsel_output_encoding(cases[i].direction, cases[i].from, &to) == TAMSEL_OK && to == cases[i].to);
    }
    tamsel_encoding to;
    /* Direction 4 and encoding 8 lie outside the accepted ranges, and a NULL result pointer is
       refused the same way. */
    CHECK(tamsel_output_encoding((tamsel_direction)4, TAMSEL_UTF8, &to) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_output_encoding(TAMSEL_S2T, (tamsel_encoding)8, &to) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_output_encoding(TAMSEL_S2T, TAMSEL_UTF8, NULL) == TAMSEL_ERROR_ARGUMENT);
}

static void test_conversions(void)
{
    /* Rows cover the usage modes and the encodings. "两个" differs between modern and classical
       usage. With modern usage "孔子云：" converts 云, but under auto it is kept when classical text
       follows. Embedded NUL and empty input must pass through unchanged. UTF16 input converts the
       same with or without its leading mark, and UTF16 output gains one. */
    static const struct {
        tamsel_direction direction;
        tamsel_usage usage;
        tamsel_encoding from, to;
        bytes in, out;
    } cases[] = {
        {TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF8, BYTES("头发的发展"), BYTES("頭髮的發展")},
        {TAMSEL_T2S, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF8, BYTES("頭髮爲著"), BYTES("头发为着")},
        {TAMSEL_S2T, TAMSEL_USAGE_MODERN, TAMSEL_UTF8, TAMSEL_UTF8, BYTES("两个"), BYTES("兩個")},
        {TAMSEL_S2T, TAMSEL_USAGE_CLASSICAL, TAMSEL_UTF8, TAMSEL_UTF8, BYTES("两个"), BYTES("兩箇")},
        {TAMSEL_S2T, TAMSEL_USAGE_MODERN, TAMSEL_UTF8, TAMSEL_UTF8, BYTES("孔子云："), BYTES("孔子雲：")},
        {TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF8, BYTES("孔子云：学而时习之"), BYTES("孔子云：學而時習之")},
        {TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF8, BYTES("a\0b"), BYTES("a\0b")},
        {TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF8, BYTES(""), BYTES("")},
        {TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_GBK, TAMSEL_GBK, BYTES("\xcd\xb7\xb7\xa2\xb5\xc4\xb7\xa2\xd5\xb9"),
         BYTES("\xee\x5e\xf3\x8c\xb5\xc4\xb0\x6c\xd5\xb9")},
        {TAMSEL_S2B, TAMSEL_USAGE_AUTO, TAMSEL_GBK, TAMSEL_BIG5, BYTES("\xcd\xb7\xb7\xa2\xb5\xc4\xb7\xa2\xd5\xb9"),
         BYTES("\xc0\x59\xbe\x76\xaa\xba\xb5\x6f\xae\x69")},
        {TAMSEL_B2S, TAMSEL_USAGE_AUTO, TAMSEL_BIG5, TAMSEL_GBK, BYTES("\xc0\x59\xbe\x76\xaa\xba\xb5\x6f\xae\x69"),
         BYTES("\xcd\xb7\xb7\xa2\xb5\xc4\xb7\xa2\xd5\xb9")},
        {TAMSEL_T2S, TAMSEL_USAGE_AUTO, TAMSEL_BIG5, TAMSEL_UTF8, BYTES("\xc0\x59\xbe\x76"), BYTES("头发")},
        {TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_GB18030, TAMSEL_UTF16BE, BYTES("\xcd\xb7\xb7\xa2"), BYTES("\x98\x2d\x9a\xee")},
        {TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_GBK, TAMSEL_UTF8, BYTES("\x80"), BYTES("€")},
        {TAMSEL_T2S, TAMSEL_USAGE_AUTO, TAMSEL_UTF16BE, TAMSEL_UTF16LE, BYTES("\x98\x2d\x9a\xee"), BYTES("\x34\x59\xd1\x53")},
        {TAMSEL_T2S, TAMSEL_USAGE_AUTO, TAMSEL_UTF16, TAMSEL_UTF8, BYTES("\xff\xfe\x2d\x98\xee\x9a"), BYTES("头发")},
        {TAMSEL_T2S, TAMSEL_USAGE_AUTO, TAMSEL_UTF16, TAMSEL_UTF8, BYTES("\x98\x2d\x9a\xee"), BYTES("头发")},
        {TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF16, BYTES("头发"), BYTES("\xff\xfe\x2d\x98\xee\x9a")},
    };
    /* Each row goes through the allocating call, then the caller-buffer call at exactly the bound
       and one byte below it, and, for UTF-8 to UTF-8 rows, through tamsel_convert as well. */
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        char* out = NULL;
        size_t length = 0;
        /* Left uninitialised on purpose: the check below reads error.status on success, so the
           call must fill the record even when nothing fails. */
        tamsel_error error;
        const tamsel_status s = tamsel_convert_bytes(cases[i].direction, cases[i].usage, cases[i].from, cases[i].to, 0,
                                                     cases[i].in.data, cases[i].in.length, &out, &length, &error);
        /* Prints the library's message before the CHECK, since CHECK itself shows only the
           condition text. */
        if (s != TAMSEL_OK || !same(out, length, cases[i].out))
            fprintf(stderr, "conversion case %zu: status %d (%s)\n", i, (int)s, error.message);
        CHECK(s == TAMSEL_OK && error.status == TAMSEL_OK && same(out, length, cases[i].out));
        tamsel_free(out);
        char buffer[128];
        /* The buffer must reach tamsel_output_bound of the input length. The CHECK guards the
           128-byte stack buffer against a bound larger than it. */
        const size_t bound = tamsel_output_bound(cases[i].in.length);
        CHECK(bound <= sizeof buffer);
        CHECK(tamsel_convert_bytes_into(cases[i].direction, cases[i].usage, cases[i].from, cases[i].to, 0, cases[i].in.data,
                                        cases[i].in.length, buffer, bound, &length, NULL) == TAMSEL_OK);
        CHECK(same(buffer, length, cases[i].out));
        /* Capacity below the bound is refused as an argument error rather than attempted, so
           callers must size buffers by tamsel_output_bound and not by the output they expect. */
        CHECK(tamsel_convert_bytes_into(cases[i].direction, cases[i].usage, cases[i].from, cases[i].to, 0, cases[i].in.data,
                                        cases[i].in.length, buffer, bound - 1, &length, &error) == TAMSEL_ERROR_ARGUMENT);
        /* tamsel_convert takes no encodings and is compared only where both sides are UTF-8,
           showing it behaves as tamsel_convert_bytes with UTF-8 on both sides. */
        if (cases[i].from != TAMSEL_UTF8 || cases[i].to != TAMSEL_UTF8)
            continue;
        CHECK(tamsel_convert(cases[i].direction, cases[i].usage, 0, cases[i].in.data, cases[i].in.length, &out,
                             &length, NULL) == TAMSEL_OK);
        CHECK(same(out, length, cases[i].out));
        tamsel_free(out);
    }
    /* Freeing NULL must be accepted. */
    tamsel_free(NULL);
}

static void test_failures(void)
{
    /* Each row holds one bad spot. Offset is the byte where it starts in the input; character is
       the code point that could not be written, or 0 for invalid input. Out is the result once the
       matching replace flag is given. For "头\xff", the bad byte follows the three bytes of 头, so
       the offset is 3. A truncated sequence at the end counts from its first byte, which gives
       offset 2 in "ab\xe5\xa4". */
    static const struct {
        tamsel_direction direction;
        tamsel_encoding from, to;
        unsigned flags;
        bytes in;
        tamsel_status status;
        size_t offset;
        unsigned long character;
        bytes out; /* with the flags that replace */
    } cases[] = {
        {TAMSEL_S2T, TAMSEL_UTF8, TAMSEL_UTF8, 0, BYTES("头\xff"), TAMSEL_ERROR_INVALID_INPUT, 3, 0, BYTES("頭\xef\xbf\xbd")},
        {TAMSEL_S2T, TAMSEL_UTF8, TAMSEL_UTF8, 0, BYTES("ab\xe5\xa4"), TAMSEL_ERROR_INVALID_INPUT, 2, 0, BYTES("ab\xef\xbf\xbd")},
        {TAMSEL_S2T, TAMSEL_GBK, TAMSEL_GBK, 0, BYTES("\xcd\xb7\x81"), TAMSEL_ERROR_INVALID_INPUT, 2, 0, BYTES("\xee\x5e?")},
        {TAMSEL_T2S, TAMSEL_BIG5, TAMSEL_UTF8, 0, BYTES("ab\xc0"), TAMSEL_ERROR_INVALID_INPUT, 2, 0, BYTES("ab\xef\xbf\xbd")},
        {TAMSEL_S2T, TAMSEL_UTF16LE, TAMSEL_UTF8, 0, BYTES("a\0\0\xd8"), TAMSEL_ERROR_INVALID_INPUT, 2, 0, BYTES("a\xef\xbf\xbd")},
        {TAMSEL_S2T, TAMSEL_UTF16, TAMSEL_UTF8, 0, BYTES("\xfe\xff\0a\xdc\0"), TAMSEL_ERROR_INVALID_INPUT, 4, 0, BYTES("a\xef\xbf\xbd")},
        {TAMSEL_S2B, TAMSEL_UTF8, TAMSEL_UTF8, 0, BYTES("a\xf0\x9f\x98\x80" "b"), TAMSEL_ERROR_UNWRITABLE, 1, 0x1F600, BYTES("a?b")},
        {TAMSEL_B2S, TAMSEL_UTF8, TAMSEL_GBK, 0, BYTES("頭\xf0\x9f\x98\x80"), TAMSEL_ERROR_UNWRITABLE, 3, 0x1F600, BYTES("\xcd\xb7?")},
        {TAMSEL_S2T, TAMSEL_UTF8, TAMSEL_BIG5, 0, BYTES("?\xf0\x9f\x98\x80"), TAMSEL_ERROR_UNWRITABLE, 1, 0x1F600, BYTES("??")},
        {TAMSEL_S2B, TAMSEL_GBK, TAMSEL_BIG5, 0, BYTES("a\x94\x39\xfc\x36"), TAMSEL_ERROR_UNWRITABLE, 1, 0x1F600, BYTES("a?")},
        {TAMSEL_S2B, TAMSEL_UTF8, TAMSEL_UTF8, 0, BYTES("caf\xc3\xa9"), TAMSEL_ERROR_UNWRITABLE, 3, 0xE9, BYTES("cafe")},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        /* A non-NULL sentinel pointing at itself, so that out == NULL below proves the failing
           call cleared the pointer. */
        char* out = (char*)&out;
        size_t length = 0;
        tamsel_error error;
        const tamsel_status s = tamsel_convert_bytes(cases[i].direction, TAMSEL_USAGE_AUTO, cases[i].from, cases[i].to,
                                                     cases[i].flags, cases[i].in.data, cases[i].in.length, &out, &length,
                                                     &error);
        if (s != cases[i].status || error.offset != cases[i].offset)
            fprintf(stderr, "failure case %zu: status %d offset %zu (%s)\n", i, (int)s, error.offset, error.message);
        /* On failure the status, the error record and a cleared output pointer must all agree. */
        CHECK(s == cases[i].status && error.status == s && out == NULL);
        CHECK(error.offset == cases[i].offset && error.character == cases[i].character && error.message[0] != '\0');
        char buffer[64];
        /* The caller-buffer variant must fail the same way and at the same offset; 64 bytes is
           ample for these short inputs. */
        CHECK(tamsel_convert_bytes_into(cases[i].direction, TAMSEL_USAGE_AUTO, cases[i].from, cases[i].to, cases[i].flags,
                                        cases[i].in.data, cases[i].in.length, buffer, sizeof buffer, &length, &error) == s);
        CHECK(error.offset == cases[i].offset);
        /* Every row fails in just one way, so the flag that replaces that kind alone must turn the
           failure into TAMSEL_OK. The last row shows a replacement need not be '?': it expects
           "cafe". */
        const unsigned replace = s == TAMSEL_ERROR_INVALID_INPUT ? TAMSEL_REPLACE_INVALID : TAMSEL_REPLACE_UNWRITABLE;
        CHECK(tamsel_convert_bytes(cases[i].direction, TAMSEL_USAGE_AUTO, cases[i].from, cases[i].to, replace,
                                   cases[i].in.data, cases[i].in.length, &out, &length, &error) == TAMSEL_OK);
        if (!same(out, length, cases[i].out))
            fprintf(stderr, "failure case %zu replaced: %.*s\n", i, (int)length, out);
        CHECK(same(out, length, cases[i].out));
        tamsel_free(out);
    }
}

/* What the flags let pass, counted: each kind with its first offset. */
static void test_losses(void)
{
    /* Rows give the count and first offset of invalid input, then the count and first offset of
       unwritable characters, then the first unwritable code point. In "头\xff" "a\xff" two bytes
       are invalid and the first sits at offset 3, hence {2, 3, 0, 0, 0}. The last row converts
       cleanly and expects every field to be zero. */
    static const struct {
        tamsel_direction direction;
        tamsel_encoding from, to;
        bytes in;
        tamsel_losses losses;
        bytes out;
    } cases[] = {
        {TAMSEL_S2T, TAMSEL_UTF8, TAMSEL_UTF8, BYTES("头\xff" "a\xff"), {2, 3, 0, 0, 0}, BYTES("頭\xef\xbf\xbd" "a\xef\xbf\xbd")},
        {TAMSEL_S2T, TAMSEL_UTF16, TAMSEL_UTF8, BYTES("\xfe\xff\0a\xdc\0\0b\xdc\0"), {2, 4, 0, 0, 0},
         BYTES("a\xef\xbf\xbd" "b\xef\xbf\xbd")},
        {TAMSEL_S2B, TAMSEL_UTF8, TAMSEL_UTF8, BYTES("a\xf0\x9f\x98\x80\xc3\xa9"), {0, 0, 2, 1, 0x1F600}, BYTES("a?e")},
        {TAMSEL_S2B, TAMSEL_GBK, TAMSEL_BIG5, BYTES("a\xff\x94\x39\xfc\x36"), {1, 1, 1, 2, 0x1F600}, BYTES("a??")},
        {TAMSEL_T2S, TAMSEL_GBK, TAMSEL_GBK, BYTES("\xee\x5e"), {0, 0, 0, 0, 0}, BYTES("\xcd\xb7")},
    };
    /* Both replace flags are set, so nothing fails and every loss is only counted. */
    const unsigned both = TAMSEL_REPLACE_INVALID | TAMSEL_REPLACE_UNWRITABLE;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        char buffer[64];
        size_t length = 0;
        tamsel_losses losses;
        /* Every byte is set to 0xff, so each field must be written by the call, including the
           zeros. */
        memset(&losses, 0xff, sizeof losses);
        CHECK(tamsel_convert_bytes_counting(cases[i].direction, TAMSEL_USAGE_AUTO, cases[i].from, cases[i].to, both,
                                            cases[i].in.data, cases[i].in.length, buffer, sizeof buffer, &length,
                                            &losses, NULL) == TAMSEL_OK);
        const tamsel_losses* expected = &cases[i].losses;
        if (losses.invalid != expected->invalid || losses.invalid_offset != expected->invalid_offset
            || losses.unwritable != expected->unwritable || losses.unwritable_offset != expected->unwritable_offset)
            fprintf(stderr, "losses case %zu: %zu at %zu, %zu at %zu\n", i, losses.invalid, losses.invalid_offset,
                    losses.unwritable, losses.unwritable_offset);
        CHECK(losses.invalid == expected->invalid && losses.invalid_offset == expected->invalid_offset);
        CHECK(losses.unwritable == expected->unwritable && losses.unwritable_offset == expected->unwritable_offset);
        CHECK(losses.unwritable_character == expected->unwritable_character);
        CHECK(same(buffer, length, cases[i].out));
    }
    tamsel_losses losses;
    size_t length = 0;
    char buffer[64];
    tamsel_error error;
    /* Replacing unwritable characters does not excuse invalid input: "a\xff" still fails at offset
       1. */
    CHECK(tamsel_convert_bytes_counting(TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF8, TAMSEL_REPLACE_UNWRITABLE,
                                        "a\xff", 2, buffer, sizeof buffer, &length, &losses, &error)
          == TAMSEL_ERROR_INVALID_INPUT);
    CHECK(error.offset == 1);
    /* Counting needs somewhere to put the counts: a NULL losses pointer is an argument error even
       for clean input. */
    CHECK(tamsel_convert_bytes_counting(TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF8, 0, "a", 1, buffer,
                                        sizeof buffer, &length, NULL, &error) == TAMSEL_ERROR_ARGUMENT);
}

static void test_arguments(void)
{
    char* out = NULL;
    size_t length = 0;
    tamsel_error error;
    /* Each row puts exactly one value out of range: direction 4 or -1, usage 3, input encoding 8,
       output encoding -1, or flags 4. Both the one-shot call and the converter constructor must
       refuse it. */
    static const struct {
        int direction, usage, from, to;
        unsigned flags;
    } bad[] = {{4, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 0, 8, 0, 0}, {0, 0, 0, -1, 0}, {0, 0, 0, 0, 4}};
    for (size_t i = 0; i < sizeof bad / sizeof bad[0]; ++i) {
        CHECK(tamsel_convert_bytes((tamsel_direction)bad[i].direction, (tamsel_usage)bad[i].usage,
                                   (tamsel_encoding)bad[i].from, (tamsel_encoding)bad[i].to, bad[i].flags, "a", 1, &out,
                                   &length, &error) == TAMSEL_ERROR_ARGUMENT);
        CHECK(error.status == TAMSEL_ERROR_ARGUMENT && out == NULL);
        CHECK(tamsel_converter_new((tamsel_direction)bad[i].direction, (tamsel_usage)bad[i].usage,
                                   (tamsel_encoding)bad[i].from, (tamsel_encoding)bad[i].to, bad[i].flags, &error) == NULL);
        CHECK(error.status == TAMSEL_ERROR_ARGUMENT);
    }
    /* NULL input with a nonzero length is refused, as are missing output or length pointers. */
    CHECK(tamsel_convert(TAMSEL_S2T, TAMSEL_USAGE_AUTO, 0, NULL, 1, &out, &length, NULL) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_convert(TAMSEL_S2T, TAMSEL_USAGE_AUTO, 0, "a", 1, NULL, &length, NULL) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_convert(TAMSEL_S2T, TAMSEL_USAGE_AUTO, 0, "a", 1, &out, NULL, NULL) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_convert_bytes_into(TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF8, 0, "a", 1, NULL, 64, &length, NULL)
          == TAMSEL_ERROR_ARGUMENT);
    /* The bound saturates at the largest size_t instead of wrapping around. */
    CHECK(tamsel_output_bound((size_t)-1) == (size_t)-1);
    /* NULL input is fine when the length is 0, and yields an empty result. */
    CHECK(tamsel_convert(TAMSEL_S2T, TAMSEL_USAGE_AUTO, 0, NULL, 0, &out, &length, NULL) == TAMSEL_OK && length == 0);
    tamsel_free(out);
    tamsel_detection detection;
    CHECK(tamsel_detect(NULL, 1, 1, &detection, &error) == TAMSEL_ERROR_ARGUMENT && error.status == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_detect("a", 1, 1, NULL, NULL) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_converter_feed(NULL, "a", 1, &out, &length, &error) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_converter_finish(NULL, &out, &length, &error) == TAMSEL_ERROR_ARGUMENT);
    /* The error pointer may be NULL when the caller does not need details. */
    tamsel_converter* converter = tamsel_converter_new(TAMSEL_S2T, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF8, 0, NULL);
    /* A refused feed must still leave the output pointer cleared. */
    CHECK(tamsel_converter_feed(converter, NULL, 1, &out, &length, &error) == TAMSEL_ERROR_ARGUMENT && out == NULL);
    CHECK(tamsel_converter_feed(converter, "a", 1, NULL, &length, &error) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_converter_finish(converter, &out, NULL, &error) == TAMSEL_ERROR_ARGUMENT);
    tamsel_converter_free(converter);
    /* Freeing a NULL converter must be accepted. */
    tamsel_converter_free(NULL);
}

/* 我们的国家和人民都在这里生活。说明了一个中心。 in GBK and in BIG5 */
#define SENTENCE_GBK                                                                                                    \
    "\xce\xd2\xc3\xc7\xb5\xc4\xb9\xfa\xbc\xd2\xba\xcd\xc8\xcb\xc3\xf1\xb6\xbc\xd4\xda\xd5\xe2\xc0\xef\xc9\xfa"             \
    "\xbb\xee\xa1\xa3\xcb\xb5\xc3\xf7\xc1\xcb\xd2\xbb\xb8\xf6\xd6\xd0\xd0\xc4\xa1\xa3"
#define SENTENCE_BIG5                                                                                                   \
    "\xa7\xda\xad\xcc\xaa\xba\xb0\xea\xae\x61\xa9\x4d\xa4\x48\xa5\xc1\xb3\xa3\xa6\x62\xb3\x6f\xb8\xcc\xa5\xcd"             \
    "\xac\xa1\xa1\x43\xbb\xa1\xa9\xfa\xa4\x46\xa4\x40\xad\xd3\xa4\xa4\xa4\xdf\xa1\x43"

static void test_detection(void)
{
    /* Every row passes complete as 1. Mark is the number of leading marker bytes the caller should
       skip, 0 when there are none. Refused rows cover control bytes only, a lone lead byte, and
       text valid in more than one encoding. */
    static const struct {
        bytes text;
        int complete;
        tamsel_status status;
        tamsel_encoding encoding;
        size_t mark;
    } cases[] = {
        {BYTES("plain ASCII"), 1, TAMSEL_OK, TAMSEL_UTF8, 0},
        {BYTES("\xef\xbb\xbf" "a"), 1, TAMSEL_OK, TAMSEL_UTF8, 3},
        {BYTES("\xff\xfe" "a\0"), 1, TAMSEL_OK, TAMSEL_UTF16LE, 2},
        {BYTES("\xfe\xff\0a"), 1, TAMSEL_OK, TAMSEL_UTF16BE, 2},
        {BYTES("头发的发展，说明了一个中心。我们的国家和人民都在这里生活。"), 1, TAMSEL_OK, TAMSEL_UTF8, 0},
        {BYTES(SENTENCE_GBK), 1, TAMSEL_OK, TAMSEL_GBK, 0},
        {BYTES(SENTENCE_BIG5), 1, TAMSEL_OK, TAMSEL_BIG5, 0},
        {BYTES("\x01\x02\x03\x04\x05\x06\x07\x08\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a"), 1, TAMSEL_ERROR_UNDETECTED, TAMSEL_UTF8, 0},
        {BYTES("\xcd"), 1, TAMSEL_ERROR_UNDETECTED, TAMSEL_UTF8, 0},
        /* 目录 in GBK, three times: valid UTF-8 too (Ŀ¼) */
        {BYTES("\xc4\xbf\xc2\xbc\xc4\xbf\xc2\xbc\xc4\xbf\xc2\xbc"), 1, TAMSEL_ERROR_UNDETECTED, TAMSEL_UTF8, 0},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        /* Sentinel values, including a NULL reason, so the checks show the call wrote the record
           whatever the outcome. */
        tamsel_detection detection = {TAMSEL_UTF16, 99, NULL};
        tamsel_error error;
        const tamsel_status s = tamsel_detect(cases[i].text.data, cases[i].text.length, cases[i].complete, &detection, &error);
        if (s != cases[i].status)
            fprintf(stderr, "detection case %zu: status %d, %s\n", i, (int)s, error.message);
        /* A reason must be given on success and on failure alike, and on failure the error message
           must include it. */
        CHECK(s == cases[i].status && error.status == s && detection.reason != NULL && detection.reason[0] != '\0');
        if (s == TAMSEL_OK)
            CHECK(detection.encoding == cases[i].encoding && detection.mark_length == cases[i].mark);
        else
            CHECK(strstr(error.message, detection.reason) != NULL);
    }
}

/* b2s refuses GBK text as tamsel-convert does; the other directions, and
 * b2s on BIG5, take what tamsel_detect finds. */
static void test_detection_for_direction(void)
{
    /* A refused b2s detection still reports the encoding it found, which is why the loop checks
       the encoding for every status except TAMSEL_ERROR_UNDETECTED. */
    static const struct {
        tamsel_direction direction;
        bytes text;
        tamsel_status status;
        tamsel_encoding encoding;
    } cases[] = {
        {TAMSEL_B2S, BYTES(SENTENCE_GBK), TAMSEL_ERROR_REFUSED, TAMSEL_GBK},
        {TAMSEL_B2S, BYTES(SENTENCE_BIG5), TAMSEL_OK, TAMSEL_BIG5},
        {TAMSEL_T2S, BYTES(SENTENCE_GBK), TAMSEL_OK, TAMSEL_GBK},
        {TAMSEL_S2B, BYTES(SENTENCE_GBK), TAMSEL_OK, TAMSEL_GBK},
        {TAMSEL_B2S, BYTES("\xcd"), TAMSEL_ERROR_UNDETECTED, TAMSEL_UTF8},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        tamsel_detection detection = {TAMSEL_UTF16, 99, NULL};
        tamsel_error error;
        const tamsel_status s = tamsel_detect_for(cases[i].direction, cases[i].text.data, cases[i].text.length, 1,
                                                  &detection, &error);
        if (s != cases[i].status)
            fprintf(stderr, "detection for direction case %zu: status %d, %s\n", i, (int)s, error.message);
        CHECK(s == cases[i].status && error.status == s);
        if (s != TAMSEL_ERROR_UNDETECTED)
            CHECK(detection.encoding == cases[i].encoding);
    }
    tamsel_detection detection;
    tamsel_error error;
    CHECK(tamsel_detect_for(TAMSEL_B2S, SENTENCE_GBK, sizeof SENTENCE_GBK - 1, 1, &detection, &error)
          == TAMSEL_ERROR_REFUSED);
    /* The refusal message is compared exactly, since it tells the user which direction to use
       instead. */
    CHECK(strcmp(error.message, "found as GBK, but b2s converts BIG5 text; t2s converts traditional text in GBK") == 0);
    /* Arguments are checked as in tamsel_detect: direction 4 and NULL text are refused. */
    CHECK(tamsel_detect_for((tamsel_direction)4, "a", 1, 1, &detection, &error) == TAMSEL_ERROR_ARGUMENT);
    CHECK(tamsel_detect_for(TAMSEL_B2S, NULL, 1, 1, &detection, &error) == TAMSEL_ERROR_ARGUMENT);
}

/* Phrases, verse and characters GBK lacks, with and without line ends, so
 * that pieces are cut by every rule. */
static char* sample_text(size_t size, unsigned seed)
{
    /* The fragments mix lengths so that random joins place every kind of boundary at every piece
       size. */
    static const char* const parts[] = {"头发的发展", "说明了", "一个中心", "合并不", "，", "\n", "a", "两个",
                                        "\xf0\x9f\x98\x80", "孔子云：", "学而时习之", "面条", "里面"};
    /* The loop stops only after passing size, overshooting by at most one fragment less one byte.
       The longest fragments are 15 bytes, so at most 14 extra plus the NUL fit in the 16 spare
       bytes. */
    char* text = malloc(size + 16);
    size_t length = 0;
    while (length < size) {
        /* A linear congruential step: the same seed always builds the same text, so a failing case
           can be reproduced. The upper bits pick the fragment. */
        seed = seed * 1103515245u + 12345u;
        const char* part = parts[(seed >> 16) % (sizeof parts / sizeof parts[0])];
        memcpy(text + length, part, strlen(part));
        length += strlen(part);
    }
    text[length] = '\0';
    return text;
}

static void test_streaming(void)
{
    /* largest_piece caps the random feed size. Pieces run from 1 byte, which splits every
       multibyte character, up to 3 MiB, which spans many lines at once. */
    static const struct {
        tamsel_direction direction;
        tamsel_encoding from, to;
        size_t largest_piece;
    } cases[] = {
        {TAMSEL_S2T, TAMSEL_UTF8, TAMSEL_UTF8, 7},     {TAMSEL_S2T, TAMSEL_UTF8, TAMSEL_UTF8, 70000},
        {TAMSEL_T2S, TAMSEL_UTF8, TAMSEL_GB18030, 5},  {TAMSEL_S2T, TAMSEL_UTF8, TAMSEL_UTF16, 3000},
        {TAMSEL_S2T, TAMSEL_UTF8, TAMSEL_UTF8, 3 << 20},
    };
    for (size_t c = 0; c < sizeof cases / sizeof cases[0]; ++c) {
        /* The 3 MiB case gets 5 MiB of text so that its pieces stay well below the whole; the
           other cases use 200 KiB. */
        const size_t size = cases[c].largest_piece > 100000 ? (size_t)5 << 20 : (size_t)200 << 10;
        char* text = sample_text(size, (unsigned)c);
        const size_t length = strlen(text);
        char* whole = NULL;
        size_t whole_length = 0;
        /* The one-shot result is the reference. The converter below uses the same flags, so its
           joined output must match it byte for byte. */
        CHECK(tamsel_convert_bytes(cases[c].direction, TAMSEL_USAGE_AUTO, cases[c].from, cases[c].to,
                                   TAMSEL_REPLACE_UNWRITABLE, text, length, &whole, &whole_length, NULL) == TAMSEL_OK);
        tamsel_converter* converter = tamsel_converter_new(cases[c].direction, TAMSEL_USAGE_AUTO, cases[c].from,
                                                           cases[c].to, TAMSEL_REPLACE_UNWRITABLE, NULL);
        /* Twice: finish starts the converter over. */
        for (int round = 0; round < 2; ++round) {
            /* Sized to the reference. The ok test below stops copying once output would pass
               whole_length, so the buffer is never overrun even when the streams differ. */
            char* joined = malloc(whole_length + 1);
            size_t joined_length = 0;
            /* The seed depends on case and round, so the two rounds cut the text at different
               places. */
            unsigned seed = (unsigned)(c * 2 + round);
            int ok = 1;
            for (size_t at = 0; at < length && ok;) {
                seed = seed * 1103515245u + 12345u;
                size_t piece = 1 + (seed >> 8) % cases[c].largest_piece;
                /* Clamps the last piece to what remains of the text. */
                piece = piece > length - at ? length - at : piece;
                char* out = NULL;
                size_t out_length = 0;
                ok = tamsel_converter_feed(converter, text + at, piece, &out, &out_length, NULL) == TAMSEL_OK
                    && joined_length + out_length <= whole_length;
                if (ok) {
                    memcpy(joined + joined_length, out, out_length);
                    joined_length += out_length;
                }
                tamsel_free(out);
                at += piece;
            }
            char* out = NULL;
            size_t out_length = 0;
            /* finish returns whatever the converter still holds after the last feed; without it
               the joined output would come up short. */
            ok = ok && tamsel_converter_finish(converter, &out, &out_length, NULL) == TAMSEL_OK
                && joined_length + out_length <= whole_length;
            if (ok) {
                memcpy(joined + joined_length, out, out_length);
                joined_length += out_length;
            }
            tamsel_free(out);
            if (!(ok && joined_length == whole_length && memcmp(joined, whole, whole_length) == 0))
                fprintf(stderr, "streaming case %zu round %d differs from the whole\n", c, round);
            /* Reaching here in round 1 also shows that finish leaves the converter ready for a new
               stream. */
            CHECK(ok && joined_length == whole_length && memcmp(joined, whole, whole_length) == 0);
            free(joined);
        }
        tamsel_converter_free(converter);
        tamsel_free(whole);
        free(text);
    }
}

static void test_streaming_failure(void)
{
    tamsel_error error;
    tamsel_converter* converter = tamsel_converter_new(TAMSEL_T2S, TAMSEL_USAGE_MODERN, TAMSEL_UTF16, TAMSEL_UTF8, 0, &error);
    CHECK(converter != NULL && error.status == TAMSEL_OK);
    char* out = NULL;
    size_t length = 0;
    /* The mark, 頭髮 and a line end, then a lone low surrogate at byte offset 8. */
    CHECK(tamsel_converter_feed(converter, "\xff\xfe\x2d\x98\xee\x9a\n\0", 8, &out, &length, &error) == TAMSEL_OK);
    /* The feed returns text only through the line end; the lone surrogate has not arrived yet. */
    CHECK(same(out, length, (bytes)BYTES("头发\n")));
    tamsel_free(out);
    /* The bad unit completes only in this second piece, yet its offset is 8, counted from the
       start of the stream rather than of this piece. */
    CHECK(tamsel_converter_feed(converter, "\x00\xdc" "a\0", 4, &out, &length, &error) == TAMSEL_ERROR_INVALID_INPUT);
    CHECK(out == NULL && error.offset == 8);
    /* Once failed, the converter keeps refusing further input, and finish reports the same offset. */
    CHECK(tamsel_converter_feed(converter, "a\0", 2, &out, &length, &error) == TAMSEL_ERROR_INVALID_INPUT);
    CHECK(tamsel_converter_finish(converter, &out, &length, &error) == TAMSEL_ERROR_INVALID_INPUT && error.offset == 8);
    tamsel_converter_free(converter);

    converter = tamsel_converter_new(TAMSEL_S2B, TAMSEL_USAGE_AUTO, TAMSEL_UTF8, TAMSEL_UTF8, 0, NULL);
    /* The 4-byte character is split across two feeds; both feeds succeed and the failure surfaces
       only at finish, at offset 4 after "abc\n". */
    CHECK(tamsel_converter_feed(converter, "abc\n\xf0\x9f", 6, &out, &length, &error) == TAMSEL_OK);
    tamsel_free(out);
    CHECK(tamsel_converter_feed(converter, "\x98\x80", 2, &out, &length, &error) == TAMSEL_OK);
    tamsel_free(out);
    CHECK(tamsel_converter_finish(converter, &out, &length, &error) == TAMSEL_ERROR_UNWRITABLE);
    CHECK(error.offset == 4 && error.character == 0x1F600 && out == NULL);
    tamsel_converter_free(converter);
}

/* Each thread converts every sample in every direction and compares with
 * the serial results. */
enum { kThreads = 8, kSamples = 6 };
/* Shared read-only once threads start: samples and the serial results are filled before any thread
   is created and freed only after all are joined. */
static char* samples[kSamples];
static char* serial[kSamples][4];
static size_t serial_length[kSamples][4];

/* Runs three rounds over every sample and all four directions. Each thread adds only to its own
   counter, so the threads never write shared memory. */
static void* convert_all(void* arg)
{
    int* differences = arg;
    for (int round = 0; round < 3; ++round) {
        for (int s = 0; s < kSamples; ++s) {
            for (int d = 0; d < 4; ++d) {
                char* out = NULL;
                size_t length = 0;
                const tamsel_status status = tamsel_convert((tamsel_direction)d, TAMSEL_USAGE_AUTO, TAMSEL_REPLACE_UNWRITABLE,
                                                            samples[s], strlen(samples[s]), &out, &length, NULL);
                *differences += status != TAMSEL_OK || length != serial_length[s][d] || memcmp(out, serial[s][d], length) != 0;
                tamsel_free(out);
            }
        }
    }
    return NULL;
}

static void test_threads(void)
{
    for (int s = 0; s < kSamples; ++s) {
        /* One sample above the size converted on all cores. */
        samples[s] = sample_text(s == 0 ? (size_t)3 << 20 : (size_t)(20000 * (s + 1)), 100u + (unsigned)s);
        for (int d = 0; d < 4; ++d)
            CHECK(tamsel_convert((tamsel_direction)d, TAMSEL_USAGE_AUTO, TAMSEL_REPLACE_UNWRITABLE, samples[s],
                                 strlen(samples[s]), &serial[s][d], &serial_length[s][d], NULL) == TAMSEL_OK);
    }
    pthread_t threads[kThreads];
    /* One counter per thread, read only after pthread_join, so no locking is needed. */
    int differences[kThreads] = {0};
    for (int t = 0; t < kThreads; ++t)
        CHECK(pthread_create(&threads[t], NULL, convert_all, &differences[t]) == 0);
    for (int t = 0; t < kThreads; ++t) {
        pthread_join(threads[t], NULL);
        CHECK(differences[t] == 0);
    }
    for (int s = 0; s < kSamples; ++s) {
        for (int d = 0; d < 4; ++d)
            tamsel_free(serial[s][d]);
        free(samples[s]);
    }
}

/* Memory that runs out is a status, not an abort. */
static void test_out_of_memory(void)
{
#if defined(__SANITIZE_ADDRESS__)
    /* Skipped under AddressSanitizer, where a tight address-space limit would break the sanitizer
       itself. */
    fprintf(stderr, "out of memory: not under AddressSanitizer, which reserves the address space\n");
#else
    const size_t size = (size_t)1 << 20;
    char* text = sample_text(size, 7);
    struct rlimit old;
    /* Saved so the limit can be restored right after the guarded call. */
    getrlimit(RLIMIT_AS, &old);
    char* out = NULL;
    size_t length = 0;
    tamsel_error error;
    /* Warm up, so the limit falls on the conversion's own memory. */
    tamsel_free(out);
    /* A small conversion first, so that one-time allocations happen before the limit. */
    CHECK(tamsel_convert(TAMSEL_S2T, TAMSEL_USAGE_MODERN, 0, "头", 3, &out, &length, NULL) == TAMSEL_OK);
    tamsel_free(out);
    long pages = 0;
    /* The first field of /proc/self/statm is the program's total size in pages. */
    FILE* statm = fopen("/proc/self/statm", "r");
    CHECK(statm != NULL && fscanf(statm, "%ld", &pages) == 1);
    if (statm != NULL)
        fclose(statm);
    struct rlimit tight = old;
    /* Allows the current size plus half the input's size, taking pages as 4096 bytes: 2000 pages
       gives 8192000 + 524288 bytes. That is too little to convert 1 MiB of text. */
    tight.rlim_cur = (rlim_t)pages * 4096 + size / 2;
    CHECK(setrlimit(RLIMIT_AS, &tight) == 0);
    const tamsel_status s = tamsel_convert(TAMSEL_S2T, TAMSEL_USAGE_MODERN, 0, text, strlen(text), &out, &length, &error);
    /* Restored before any check or message, so later tests and stderr output are not starved. */
    CHECK(setrlimit(RLIMIT_AS, &old) == 0);
    if (s != TAMSEL_ERROR_NO_MEMORY)
        fprintf(stderr, "out of memory: status %d\n", (int)s);
    /* Running out must surface as TAMSEL_ERROR_NO_MEMORY with no output pointer left behind. */
    CHECK(s == TAMSEL_ERROR_NO_MEMORY && error.status == s && out == NULL);
    free(text);
#endif
}

int main(void)
{
    /* First, while freed memory is yet to be kept for reuse. */
    test_out_of_memory();
    /* The remaining tests are independent and only add to the failure count. */
    test_version();
    test_names();
    test_output_encoding();
    test_conversions();
    test_failures();
    test_arguments();
    test_losses();
    test_detection();
    test_detection_for_direction();
    test_streaming();
    test_streaming_failure();
    test_threads();
    if (failures > 0)
        fprintf(stderr, "%d checks failed\n", failures);
    /* Exits with 1 when any check failed and 0 otherwise. */
    return failures > 0;
}
