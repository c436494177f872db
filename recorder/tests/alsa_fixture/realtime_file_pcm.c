/* ALSA capture PCM that plays a raw S16_LE stereo file at the pace of the
 * wall clock, then silence. Tests need a device with real timing and no
 * sound card; the stock file plugin delivers as fast as it is read. */
#define _GNU_SOURCE
#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

enum { RATE = 48000, CHANNELS = 2, FRAME_BYTES = CHANNELS * 2 };

/* Holds the plugin's state for one open PCM. io is embedded, so freeing this struct ends the
   ioplug's data too. */
typedef struct {
  snd_pcm_ioplug_t io;
  int source_fd;
  uint64_t next_source_frame; /* file position survives stop/start */
  struct timespec started;
  snd_pcm_uframes_t origin; /* hardware position at start */
} realtime_file;

/* Turns the time since a start into frames, rounded down: 0.5 s gives 24000. The nanosecond part
   may be negative, as from 1.9 s to 2.1 s: 1 s - 0.8 s = 0.2 s, or 9600 frames. The product fits
   64 bits for about 4.4 days. */
static uint64_t frames_since(const struct timespec *since) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  int64_t ns = (int64_t)(now.tv_sec - since->tv_sec) * 1000000000 + (now.tv_nsec - since->tv_nsec);
  return ns <= 0 ? 0 : (uint64_t)ns * RATE / 1000000000u;
}

/* Makes the descriptor readable once per period; 1024 frames give 21333333 ns. A period of 0
   yields an all-zero setting, which disarms the timer, and rt_stop relies on that. */
static void arm_timer(int fd, snd_pcm_uframes_t period_frames) {
  long ns = (long)((uint64_t)period_frames * 1000000000u / RATE);
  struct itimerspec tick = {{ns / 1000000000, ns % 1000000000}, {ns / 1000000000, ns % 1000000000}};
  timerfd_settime(fd, 0, &tick, NULL);
}

static int rt_start(snd_pcm_ioplug_t *io) {
  realtime_file *rt = io->private_data;
  clock_gettime(CLOCK_MONOTONIC, &rt->started);
  /* rt_pointer adds the elapsed frames to this, so the position continues from where the PCM
     stands instead of from zero. */
  rt->origin = io->hw_ptr;
  arm_timer(io->poll_fd, io->period_size);
  return 0;
}

static int rt_stop(snd_pcm_ioplug_t *io) {
  arm_timer(io->poll_fd, 0);
  return 0;
}

/* Advances in whole periods like a sound card. Never overruns: when the
 * reader falls behind, the clock waits for it, so a loaded machine slows
 * the stream down but loses no samples. */
static snd_pcm_sframes_t rt_pointer(snd_pcm_ioplug_t *io) {
  realtime_file *rt = io->private_data;
  snd_pcm_uframes_t elapsed = frames_since(&rt->started);
  /* Rounds down to a period: with periods of 1024, 2500 elapsed frames count as 2048. */
  snd_pcm_uframes_t hw = rt->origin + elapsed - elapsed % io->period_size;
  /* kept below a full buffer, which would read as empty */
  snd_pcm_uframes_t cap = io->appl_ptr + io->buffer_size - io->period_size;
  /* With a buffer of 4096, periods of 1024 and nothing read yet, the position stops at 3072. The
     limit moves with appl_ptr, so each read lets it go further. */
  if (hw > cap) hw = cap;
  /* ALSA expects an offset within the buffer here, so 5120 in a buffer of 4096 is returned as
     1024. */
  return (snd_pcm_sframes_t)(hw % io->buffer_size);
}

static snd_pcm_sframes_t rt_transfer(snd_pcm_ioplug_t *io, const snd_pcm_channel_area_t *areas,
                                     snd_pcm_uframes_t offset, snd_pcm_uframes_t size) {
  realtime_file *rt = io->private_data;
  /* first and step are in bits, hence the division by 8. The first area is enough for both
     channels because constrain allows interleaved access only. */
  char *dst = (char *)areas->addr + (areas->first + areas->step * offset) / 8;
  size_t want = size * FRAME_BYTES, got = 0;
  /* pread may return less than asked, so the loop goes on until the request is filled, the file
     ends or a read fails. */
  while (got < want) {
    ssize_t n =
        pread(rt->source_fd, dst + got, want - got, (off_t)(rt->next_source_frame * FRAME_BYTES + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += (size_t)n;
  }
  /* Whatever the file did not supply becomes silence. If 300 frames are left and 1024 are asked
     for, 1200 bytes are read and 2896 are zeroed. */
  memset(dst + got, 0, want - got);
  /* Moves on by the full size even past the end, so later transfers find no data and stay silent. */
  rt->next_source_frame += size;
  return (snd_pcm_sframes_t)size;
}

static int rt_poll_revents(snd_pcm_ioplug_t *io, struct pollfd *pfd, unsigned int nfds,
                           unsigned short *revents) {
  (void)io;
  uint64_t ticks;
  *revents = 0;
  /* Reading consumes the expiry; otherwise the descriptor would stay readable and poll would
     return at once. The tick count is dropped because rt_pointer works from the clock. The timer
     is non-blocking, so a wakeup without an expiry reports no event. */
  if (nfds == 1 && (pfd->revents & POLLIN) && read(pfd->fd, &ticks, sizeof ticks) > 0) *revents = POLLIN;
  return 0;
}

/* Releases everything the open function acquired. rt goes last, since io lies inside it. */
static int rt_close(snd_pcm_ioplug_t *io) {
  realtime_file *rt = io->private_data;
  close(rt->source_fd);
  close(io->poll_fd);
  free(rt);
  return 0;
}

static const snd_pcm_ioplug_callback_t callbacks = {
    .start = rt_start,
    .stop = rt_stop,
    .pointer = rt_pointer,
    .transfer = rt_transfer,
    .close = rt_close,
    .poll_revents = rt_poll_revents,
};

/* Limits what a client can negotiate to what the callbacks compute with: one rate, one format and
   two channels. It needs an ioplug that has already been created. */
static int constrain(snd_pcm_ioplug_t *io) {
  static const unsigned int access[] = {SND_PCM_ACCESS_RW_INTERLEAVED, SND_PCM_ACCESS_MMAP_INTERLEAVED};
  static const unsigned int format[] = {SND_PCM_FORMAT_S16_LE};
  int err;
  if ((err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_ACCESS, 2, access)) < 0 ||
      (err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_FORMAT, 1, format)) < 0 ||
      (err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_CHANNELS, CHANNELS, CHANNELS)) < 0 ||
      (err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_RATE, RATE, RATE)) < 0 ||
      (err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 32 * FRAME_BYTES,
                                             16384 * FRAME_BYTES)) < 0 ||
      (err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIODS, 2, 64)) < 0)
    return err;
  /* The smallest buffer, 64 frames, is two of the smallest periods of 32. With at least two
     periods, rt_pointer's limit always leaves room for one. */
  return snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_BUFFER_BYTES, 64 * FRAME_BYTES,
                                         65536 * FRAME_BYTES);
}

/* Finds the file field and rejects unknown ones, so a misspelt key fails the open. The returned
   string belongs to conf and must be used while conf exists. */
static int source_path(snd_config_t *conf, const char **path) {
  snd_config_iterator_t i, next;
  *path = NULL;
  snd_config_for_each(i, next, conf) {
    snd_config_t *n = snd_config_iterator_entry(i);
    const char *id;
    if (snd_config_get_id(n, &id) < 0) continue;
    if (strcmp(id, "file") == 0) {
      if (snd_config_get_string(n, path) < 0) return -EINVAL;
    } else if (strcmp(id, "comment") != 0 && strcmp(id, "type") != 0 && strcmp(id, "hint") != 0) {
      SNDERR("Unknown field %s", id);
      return -EINVAL;
    }
  }
  return *path ? 0 : -EINVAL;
}

SND_PCM_PLUGIN_DEFINE_FUNC(realtime_file) {
  (void)root;
  const char *path;
  int err = source_path(conf, &path);
  if (err < 0) return err;
  if (stream != SND_PCM_STREAM_CAPTURE)
    return -EINVAL; /* capture only, so the device lists no output channels */

  realtime_file *rt = calloc(1, sizeof *rt);
  if (!rt) return -ENOMEM;
  rt->source_fd = open(path, O_RDONLY | O_CLOEXEC);
  int timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (rt->source_fd < 0 || timer < 0) {
    err = -errno;
    goto fail;
  }
  rt->io.version = SND_PCM_IOPLUG_VERSION;
  rt->io.name = "Real-time raw file capture";
  rt->io.flags = SND_PCM_IOPLUG_FLAG_MONOTONIC;
  rt->io.poll_fd = timer;
  rt->io.poll_events = POLLIN;
  rt->io.callback = &callbacks;
  rt->io.private_data = rt;
  /* From a successful create on, the ioplug owns rt and both descriptors; until then the fail
     label releases them. */
  if ((err = snd_pcm_ioplug_create(&rt->io, name, stream, mode)) < 0) goto fail;
  if ((err = constrain(&rt->io)) < 0) {
    snd_pcm_ioplug_delete(&rt->io); /* its close callback frees rt */
    return err;
  }
  *pcmp = rt->io.pcm;
  return 0;

fail:
  if (rt->source_fd >= 0) close(rt->source_fd);
  if (timer >= 0) close(timer);
  free(rt);
  return err;
}

/* ALSA looks this symbol up by type name, so realtime_file must match the pcm_type entry in the
   configuration. */
SND_PCM_PLUGIN_SYMBOL(realtime_file);
