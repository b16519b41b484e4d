/* tamsel._tamsel: the C API for Python. Arguments are read without building
 * a tuple or a dictionary, so a call on a short string costs little beyond
 * the conversion itself; large inputs are converted without the GIL. */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <tamsel/tamsel.h>

#include <stdint.h>
#include <string.h>
#include <sys/mman.h>

/* Below this, taking the GIL back costs more than other threads gain. */
#define RELEASE_GIL_BYTES (64 * 1024)
/* From this on, a result's str is made in memory on huge pages. */
#define LARGE_RESULT_BYTES ((size_t)8 << 20)

/* The exceptions, made once at import. */
static PyObject* error_type;
static PyObject* invalid_input_type;
static PyObject* unwritable_type;
static PyObject* undetected_type;

/* Raises the exception a failed call calls for. For text, offsets count
 * characters: text is the UTF-8 the call read. */
static PyObject* raise_error(const tamsel_error* error, const char* text, size_t length)
{
    PyObject* type = error_type;
    switch (error->status) {
    case TAMSEL_ERROR_NO_MEMORY:
        return PyErr_NoMemory();
    case TAMSEL_ERROR_ARGUMENT:
        PyErr_SetString(PyExc_ValueError, error->message);
        return NULL;
    case TAMSEL_ERROR_INVALID_INPUT:
        type = invalid_input_type;
        break;
    case TAMSEL_ERROR_UNWRITABLE:
        type = unwritable_type;
        break;
    case TAMSEL_ERROR_UNDETECTED:
        type = undetected_type;
        break;
    default:
        break;
    }
    size_t offset = error->offset;
    if (text != NULL) {
        /* Characters start at every byte that is not a continuation byte. */
        offset = 0;
        for (size_t i = 0; i < error->offset && i < length; ++i)
            offset += ((unsigned char)text[i] & 0xC0) != 0x80;
    }
    PyObject* exception = PyObject_CallFunction(type, "s", error->message);
    if (exception == NULL)
        return NULL;
    PyObject* value = PyLong_FromSize_t(offset);
    PyObject* character = error->character != 0 ? PyUnicode_FromOrdinal((int)error->character) : Py_NewRef(Py_None);
    if (value != NULL && character != NULL && PyObject_SetAttrString(exception, "offset", value) == 0
        && PyObject_SetAttrString(exception, "character", character) == 0)
        PyErr_SetObject(type, exception);
    Py_XDECREF(value);
    Py_XDECREF(character);
    Py_DECREF(exception);
    return NULL;
}

/* The bytes a conversion gave, taken over and freed, or its error raised. */
static PyObject* bytes_result(tamsel_status status, const tamsel_error* error, char* out, size_t out_length)
{
    if (status != TAMSEL_OK)
        return raise_error(error, NULL, 0);
    PyObject* result = PyBytes_FromStringAndSize(out, (Py_ssize_t)out_length);
    tamsel_free(out);
    return result;
}

/* The argument named by position or keyword, or NULL when not given. */
static int take_arguments(PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames, const char* const* names,
                          Py_ssize_t required, PyObject** values)
{
    Py_ssize_t count = 0;
    while (names[count] != NULL)
        ++count;
    if (nargs > count) {
        PyErr_Format(PyExc_TypeError, "takes at most %zd arguments (%zd given)", count, nargs);
        return -1;
    }
    for (Py_ssize_t i = 0; i < count; ++i)
        values[i] = i < nargs ? args[i] : NULL;
    const Py_ssize_t keywords = kwnames == NULL ? 0 : PyTuple_GET_SIZE(kwnames);
    for (Py_ssize_t k = 0; k < keywords; ++k) {
        PyObject* key = PyTuple_GET_ITEM(kwnames, k);
        Py_ssize_t i = 0;
        while (i < count && PyUnicode_CompareWithASCIIString(key, names[i]) != 0)
            ++i;
        if (i == count || values[i] != NULL) {
            PyErr_Format(PyExc_TypeError, i == count ? "unexpected keyword argument '%U'" : "argument '%U' given twice", key);
            return -1;
        }
        values[i] = args[nargs + k];
    }
    for (Py_ssize_t i = 0; i < required; ++i) {
        if (values[i] == NULL) {
            PyErr_Format(PyExc_TypeError, "missing argument '%s'", names[i]);
            return -1;
        }
    }
    return 0;
}

static int read_direction(PyObject* value, tamsel_direction* direction)
{
    const char* name = value == NULL ? "s2t" : PyUnicode_Check(value) ? PyUnicode_AsUTF8(value) : NULL;
    if (name != NULL && tamsel_direction_from_name(name, direction) == TAMSEL_OK)
        return 0;
    if (!PyErr_Occurred())
        PyErr_SetString(PyExc_ValueError, "direction must be 's2t', 't2s', 'b2s' or 's2b'");
    return -1;
}

static int read_usage(PyObject* value, tamsel_usage* usage)
{
    static const char* const names[] = {"auto", "modern", "classical"};
    for (int i = 0; i < 3; ++i) {
        if (value == NULL || (PyUnicode_Check(value) && PyUnicode_CompareWithASCIIString(value, names[i]) == 0)) {
            *usage = value == NULL ? TAMSEL_USAGE_AUTO : (tamsel_usage)i;
            return 0;
        }
    }
    PyErr_SetString(PyExc_ValueError, "usage must be 'auto', 'modern' or 'classical'");
    return -1;
}

/* errors: "strict", "replace" for both kinds of fault, or
 * "replace-unwritable" as tamsel-convert does without -f. */
static int read_errors(PyObject* value, unsigned* flags)
{
    static const struct {
        const char* name;
        unsigned flags;
    } modes[] = {{"strict", 0},
                 {"replace", TAMSEL_REPLACE_INVALID | TAMSEL_REPLACE_UNWRITABLE},
                 {"replace-unwritable", TAMSEL_REPLACE_UNWRITABLE}};
    for (size_t i = 0; i < sizeof modes / sizeof modes[0]; ++i) {
        if (value == NULL || (PyUnicode_Check(value) && PyUnicode_CompareWithASCIIString(value, modes[i].name) == 0)) {
            *flags = value == NULL ? 0 : modes[i].flags;
            return 0;
        }
    }
    PyErr_SetString(PyExc_ValueError, "errors must be 'strict', 'replace' or 'replace-unwritable'");
    return -1;
}

static int read_encoding(PyObject* value, tamsel_encoding* encoding)
{
    const char* name = PyUnicode_Check(value) ? PyUnicode_AsUTF8(value) : NULL;
    if (name != NULL && tamsel_encoding_from_name(name, encoding) == TAMSEL_OK)
        return 0;
    if (!PyErr_Occurred())
        PyErr_Format(PyExc_ValueError, "unknown encoding %R", value);
    return -1;
}

/* A large result is written to fresh memory, whose first writes fault a
 * page at a time: on a virtual machine that costs more than the conversion.
 * Huge pages take a fault each 2 MB; it is only advice. */
#define HUGE_PAGE ((uintptr_t)2 << 20)

static void advise_huge_pages(void* data, size_t size)
{
    const uintptr_t start = ((uintptr_t)data + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const uintptr_t end = ((uintptr_t)data + size) & ~(HUGE_PAGE - 1);
    if (end > start)
        madvise((void*)start, end - start, MADV_HUGEPAGE);
}

/* The code point of the valid UTF-8 sequence at in[*i], which moves past it. */
static inline Py_UCS4 next_code_point(const unsigned char* in, size_t* i)
{
    const unsigned c = in[*i];
    if (c < 0x80) {
        *i += 1;
        return c;
    }
    if (c < 0xE0) {
        *i += 2;
        return (c & 0x1Fu) << 6 | (in[*i - 1] & 0x3Fu);
    }
    if (c < 0xF0) {
        *i += 3;
        return (c & 0x0Fu) << 12 | (in[*i - 2] & 0x3Fu) << 6 | (in[*i - 1] & 0x3Fu);
    }
    *i += 4;
    return (c & 0x07u) << 18 | (in[*i - 3] & 0x3Fu) << 12 | (in[*i - 2] & 0x3Fu) << 6 | (in[*i - 1] & 0x3Fu);
}

/* One loop for each kind of str, so that none asks the kind of each character. */
#define DECODE_INTO(type, in, length, data)                  \
    do {                                                     \
        type* out_ = (type*)(data);                          \
        for (size_t i_ = 0; i_ < (length);)                  \
            *out_++ = (type)next_code_point((in), &i_);      \
    } while (0)

/* The str of a large result, valid UTF-8, in memory advised so. Its kind
 * follows from its largest byte, as a str must have the smallest: in valid
 * UTF-8 a continuation byte follows a lead byte of at least 0xC2. */
static PyObject* large_str(const char* utf8, size_t length)
{
    const unsigned char* in = (const unsigned char*)utf8;
    size_t continuations = 0;
    unsigned char largest = 0;
    for (size_t i = 0; i < length; ++i) {
        continuations += (in[i] & 0xC0) == 0x80;
        largest = in[i] > largest ? in[i] : largest;
    }
    const Py_UCS4 max = largest < 0x80 ? 0x7F : largest < 0xC4 ? 0xFF : largest < 0xF0 ? 0xFFFF : 0x10FFFF;
    PyObject* text = PyUnicode_New((Py_ssize_t)(length - continuations), max);
    if (text == NULL)
        return NULL;
    const int kind = PyUnicode_KIND(text);
    void* data = PyUnicode_DATA(text);
    advise_huge_pages(data, (length - continuations) * (size_t)kind);
    if (kind == PyUnicode_1BYTE_KIND)
        DECODE_INTO(Py_UCS1, in, length, data);
    else if (kind == PyUnicode_2BYTE_KIND)
        DECODE_INTO(Py_UCS2, in, length, data);
    else
        DECODE_INTO(Py_UCS4, in, length, data);
    return text;
}

PyDoc_STRVAR(convert_doc,
"convert($module, /, text, direction='s2t', usage='auto', errors='strict')\n\
--\n\
\n\
The conversion of text, a str: 's2t' simplified to traditional, 't2s'\n\
traditional to simplified, 'b2s' and 's2b' the same through BIG5 (before\n\
and after the script change), where a character BIG5 lacks becomes its\n\
best fit where Windows' table has one; one without raises\n\
UnwritableCharacterError, whose offset counts characters, or with\n\
errors='replace' becomes '?'.\n\
usage ('auto', 'modern', 'classical') is how s2t and s2b choose forms:\n\
'auto' judges from the first 32 KB whether the text reads as classical.");

static PyObject* py_convert(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
{
    (void)module;
    static const char* const names[] = {"text", "direction", "usage", "errors", NULL};
    PyObject* values[4];
    tamsel_direction direction;
    tamsel_usage usage;
    unsigned flags;
    if (take_arguments(args, nargs, kwnames, names, 1, values) < 0 || read_direction(values[1], &direction) < 0
        || read_usage(values[2], &usage) < 0 || read_errors(values[3], &flags) < 0)
        return NULL;
    if (!PyUnicode_Check(values[0]))
        return PyErr_Format(PyExc_TypeError, "text must be str, not %.80s", Py_TYPE(values[0])->tp_name);
    Py_ssize_t length = 0;
    const char* text = PyUnicode_AsUTF8AndSize(values[0], &length);
    if (text == NULL)
        return NULL;
    char* out = NULL;
    size_t out_length = 0;
    tamsel_error error;
    tamsel_status status;
    if (length >= RELEASE_GIL_BYTES) {
        Py_BEGIN_ALLOW_THREADS
        status = tamsel_convert(direction, usage, flags, text, (size_t)length, &out, &out_length, &error);
        Py_END_ALLOW_THREADS
    } else {
        status = tamsel_convert(direction, usage, flags, text, (size_t)length, &out, &out_length, &error);
    }
    if (status != TAMSEL_OK)
        return raise_error(&error, text, (size_t)length);
    PyObject* result = out_length >= LARGE_RESULT_BYTES ? large_str(out, out_length)
                                                        : PyUnicode_DecodeUTF8(out, (Py_ssize_t)out_length, NULL);
    tamsel_free(out);
    return result;
}

PyDoc_STRVAR(convert_bytes_doc,
"convert_bytes($module, /, data, direction, from_encoding, to_encoding, usage='auto', errors='strict')\n\
--\n\
\n\
Converts bytes in from_encoding into bytes in to_encoding (both named:\n\
'utf-8', 'gbk', 'big5', 'big5-hkscs', 'gb18030', 'utf-16', 'utf-16le',\n\
'utf-16be'). The public tamsel.convert_bytes also finds them.");

static PyObject* py_convert_bytes(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
{
    (void)module;
    static const char* const names[] = {"data", "direction", "from_encoding", "to_encoding", "usage", "errors", NULL};
    PyObject* values[6];
    tamsel_direction direction;
    tamsel_encoding from, to;
    tamsel_usage usage;
    unsigned flags;
    if (take_arguments(args, nargs, kwnames, names, 4, values) < 0 || read_direction(values[1], &direction) < 0
        || read_encoding(values[2], &from) < 0 || read_encoding(values[3], &to) < 0 || read_usage(values[4], &usage) < 0
        || read_errors(values[5], &flags) < 0)
        return NULL;
    Py_buffer data;
    if (PyObject_GetBuffer(values[0], &data, PyBUF_SIMPLE) < 0)
        return NULL;
    char* out = NULL;
    size_t out_length = 0;
    tamsel_error error;
    tamsel_status status;
    Py_BEGIN_ALLOW_THREADS
    status = tamsel_convert_bytes(direction, usage, from, to, flags, data.buf, (size_t)data.len, &out, &out_length, &error);
    Py_END_ALLOW_THREADS
    PyBuffer_Release(&data);
    return bytes_result(status, &error, out, out_length);
}

PyDoc_STRVAR(detect_doc,
"detect($module, data, direction=None, /)\n\
--\n\
\n\
Returns (encoding, mark_length, reason): the encoding of data as tamsel-convert finds it, the length of the\n\
byte-order mark it starts with, and how it was found; raises\n\
UndetectedEncodingError, saying why, when it cannot be told. Given the\n\
direction, refuses as tamsel-convert does an encoding the direction takes no\n\
text in (tamsel.Error): b2s converts BIG5 text, not GBK.");

static PyObject* py_detect(PyObject* module, PyObject* const* args, Py_ssize_t nargs)
{
    (void)module;
    if (nargs < 1 || nargs > 2) {
        PyErr_SetString(PyExc_TypeError, "detect takes data and an optional direction");
        return NULL;
    }
    tamsel_direction direction = TAMSEL_S2T;
    const int for_direction = nargs == 2 && args[1] != Py_None;
    if (for_direction && read_direction(args[1], &direction) < 0)
        return NULL;
    Py_buffer data;
    if (PyObject_GetBuffer(args[0], &data, PyBUF_SIMPLE) < 0)
        return NULL;
    tamsel_detection detection;
    tamsel_error error;
    tamsel_status status;
    Py_BEGIN_ALLOW_THREADS
    status = for_direction ? tamsel_detect_for(direction, data.buf, (size_t)data.len, 1, &detection, &error)
                           : tamsel_detect(data.buf, (size_t)data.len, 1, &detection, &error);
    Py_END_ALLOW_THREADS
    PyBuffer_Release(&data);
    if (status != TAMSEL_OK)
        return raise_error(&error, NULL, 0);
    return Py_BuildValue("(sns)", tamsel_encoding_name(detection.encoding), (Py_ssize_t)detection.mark_length,
                         detection.reason);
}

PyDoc_STRVAR(output_encoding_doc,
"output_encoding($module, direction, from_encoding, /)\n\
--\n\
\n\
The encoding tamsel-convert writes when none is asked for: the input's,\n\
except that s2b writes BIG5 and BIG5 converted to simplified is written as GBK.");

static PyObject* py_output_encoding(PyObject* module, PyObject* const* args, Py_ssize_t nargs)
{
    (void)module;
    tamsel_direction direction;
    tamsel_encoding from, to;
    if (nargs != 2)
        return PyErr_Format(PyExc_TypeError, "output_encoding takes 2 arguments (%zd given)", nargs);
    if (read_direction(args[0], &direction) < 0 || read_encoding(args[1], &from) < 0)
        return NULL;
    tamsel_output_encoding(direction, from, &to);
    return PyUnicode_FromString(tamsel_encoding_name(to));
}

/* _Converter: the streaming converter on bytes; tamsel.Converter wraps it. */

typedef struct converter_object {
    PyObject_HEAD
    tamsel_converter* converter;
    PyThread_type_lock lock; /* one call at a time, though the GIL is let go */
} converter_object;

static int converter_init(PyObject* self_object, PyObject* args, PyObject* kwargs)
{
    converter_object* self = (converter_object*)self_object;
    static char* names[] = {"direction", "usage", "from_encoding", "to_encoding", "errors", NULL};
    PyObject *direction_name, *usage_name, *from_name, *to_name, *errors;
    tamsel_direction direction;
    tamsel_usage usage;
    tamsel_encoding from, to;
    unsigned flags;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "OOOOO:_Converter", names, &direction_name, &usage_name, &from_name,
                                     &to_name, &errors)
        || read_direction(direction_name, &direction) < 0 || read_usage(usage_name, &usage) < 0
        || read_encoding(from_name, &from) < 0 || read_encoding(to_name, &to) < 0 || read_errors(errors, &flags) < 0)
        return -1;
    tamsel_error error;
    tamsel_converter* converter = tamsel_converter_new(direction, usage, from, to, flags, &error);
    if (converter == NULL) {
        raise_error(&error, NULL, 0);
        return -1;
    }
    if (self->lock == NULL && (self->lock = PyThread_allocate_lock()) == NULL) {
        tamsel_converter_free(converter);
        PyErr_NoMemory();
        return -1;
    }
    tamsel_converter_free(self->converter);
    self->converter = converter;
    return 0;
}

static void converter_dealloc(PyObject* self_object)
{
    converter_object* self = (converter_object*)self_object;
    tamsel_converter_free(self->converter);
    if (self->lock != NULL)
        PyThread_free_lock(self->lock);
    Py_TYPE(self_object)->tp_free(self_object);
}

/* Runs a step of the converter with the GIL let go, and gives its output. */
static PyObject* converter_step(converter_object* self, const char* bytes, size_t length, int finish)
{
    if (self->converter == NULL) {
        PyErr_SetString(PyExc_ValueError, "the converter was not initialised");
        return NULL;
    }
    char* out = NULL;
    size_t out_length = 0;
    tamsel_error error;
    tamsel_status status;
    Py_BEGIN_ALLOW_THREADS
    PyThread_acquire_lock(self->lock, WAIT_LOCK);
    status = finish ? tamsel_converter_finish(self->converter, &out, &out_length, &error)
                    : tamsel_converter_feed(self->converter, bytes, length, &out, &out_length, &error);
    PyThread_release_lock(self->lock);
    Py_END_ALLOW_THREADS
    return bytes_result(status, &error, out, out_length);
}

static PyObject* converter_feed(PyObject* self, PyObject* arg)
{
    Py_buffer data;
    if (PyObject_GetBuffer(arg, &data, PyBUF_SIMPLE) < 0)
        return NULL;
    PyObject* result = converter_step((converter_object*)self, data.buf, (size_t)data.len, 0);
    PyBuffer_Release(&data);
    return result;
}

static PyObject* converter_finish(PyObject* self, PyObject* unused)
{
    (void)unused;
    return converter_step((converter_object*)self, NULL, 0, 1);
}

static PyMethodDef converter_methods[] = {
    {"feed", converter_feed, METH_O, "feed(data) -> bytes: what of the text so far converts the same whatever follows."},
    {"finish", converter_finish, METH_NOARGS, "finish() -> bytes: the rest; the converter then starts over."},
    {NULL, NULL, 0, NULL},
};

static PyTypeObject converter_type = {
    PyVarObject_HEAD_INIT(NULL, 0)
    .tp_name = "tamsel._tamsel._Converter",
    .tp_basicsize = sizeof(converter_object),
    .tp_dealloc = converter_dealloc,
    .tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE,
    .tp_doc = "_Converter(direction, usage, from_encoding, to_encoding, errors): the streaming converter on bytes.",
    .tp_methods = converter_methods,
    .tp_init = converter_init,
    .tp_new = PyType_GenericNew,
};

static PyMethodDef module_methods[] = {
    {"convert", (PyCFunction)(void (*)(void))py_convert, METH_FASTCALL | METH_KEYWORDS, convert_doc},
    {"convert_bytes", (PyCFunction)(void (*)(void))py_convert_bytes, METH_FASTCALL | METH_KEYWORDS, convert_bytes_doc},
    {"detect", (PyCFunction)(void (*)(void))py_detect, METH_FASTCALL, detect_doc},
    {"output_encoding", (PyCFunction)(void (*)(void))py_output_encoding, METH_FASTCALL, output_encoding_doc},
    {NULL, NULL, 0, NULL},
};

static struct PyModuleDef module_definition = {
    PyModuleDef_HEAD_INIT,
    .m_name = "tamsel._tamsel",
    .m_doc = "The C part of tamsel: see help(tamsel).",
    .m_size = -1,
    .m_methods = module_methods,
};

static PyObject* new_error(PyObject* module, const char* name, const char* doc, PyObject* base)
{
    char qualified[64];
    snprintf(qualified, sizeof qualified, "tamsel.%s", name);
    PyObject* type = PyErr_NewExceptionWithDoc(qualified, doc, base, NULL);
    if (type == NULL || PyModule_AddObjectRef(module, name, type) < 0)
        return NULL;
    return type;
}

PyMODINIT_FUNC PyInit__tamsel(void)
{
    PyObject* module = PyModule_Create(&module_definition);
    if (module == NULL || PyType_Ready(&converter_type) < 0
        || PyModule_AddObjectRef(module, "_Converter", (PyObject*)&converter_type) < 0
        || PyModule_AddStringConstant(module, "library_version", tamsel_version()) < 0)
        goto failed;
    error_type = new_error(module, "Error",
                           "A conversion failed. offset: where in the input (bytes, or characters of str); "
                           "character: the character that could not be written, else None.",
                           PyExc_ValueError);
    if (error_type == NULL)
        goto failed;
    invalid_input_type = new_error(module, "InvalidInputError", "The input holds a byte sequence invalid in its encoding.", error_type);
    unwritable_type = new_error(module, "UnwritableCharacterError",
                                "A character that BIG5 on the way, or the output encoding, lacks.", error_type);
    undetected_type = new_error(module, "UndetectedEncodingError", "The encoding cannot be told with confidence.", error_type);
    if (invalid_input_type == NULL || unwritable_type == NULL || undetected_type == NULL)
        goto failed;
    return module;
failed:
    Py_XDECREF(module);
    return NULL;
}
