#pragma once
// Sprite textures, one raster a picture for every size it is drawn at within a factor of two.
// SVGs are rasterised at the size they are drawn at rest (a tween stretches that raster
// instead of asking for another), rounded up to a bucket; PNGs load once at their own size.
// Pictures handed to prepare() are rasterised on worker threads and uploaded between frames,
// so a scene change or a panel's first opening finds them ready. The cache holds at most its
// byte budget, dropping the least recently drawn first (never what the current frame drew);
// rasters made but not uploaded yet count in it, as they are held in memory too. A window's
// frames have a time for pictures (setFrameBudget): then no raster is made on the drawing
// thread, and a picture not ready yet is drawn from another of its rasters meanwhile.
// A sprite that is missing or fails to load is logged once and yields null.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Geometry.h"
#include "engine/Resources.h"
#include "engine/sdl/RasterBands.h"
#include "engine/sdl/RasterStore.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bellacove::engine::sdl {

class SdlLibraries;

class SpriteCache {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kBucket = 8;      ///< SVG raster sizes round up to a multiple of this
    static constexpr int kMaxSide = 4096;  ///< largest SVG raster side
    /// Room for a screen's pictures at 1080 x 1920 and the next panel's, prepared: the most
    /// one frame of the tour draws is 27 MB (cards' plain insides cut), which leaves 9 MB.
    static constexpr size_t kMaxBytes = size_t{36} << 20;
    static constexpr double kUploadMs = 3;
    /// Raster bytes the workers make at once, with those made and waiting for their upload:
    /// a scene change's rasters would otherwise all be made at once, and wait for the few
    /// frames their uploads take, on top of the budget. One job larger than this runs alone.
    static constexpr size_t kRasterisingBytes = size_t{8} << 20;
    static constexpr long long kStripPixels = 256 * 1024;  ///< an SVG raster this large or
                                                           ///< more is drawn in strips
    static constexpr int kFlatProbe = 16;  ///< side of the probe that finds a flat picture  ///<
                                           ///< prepared rasters uploaded per frame, at most

    /// workers: threads that rasterise prepared pictures (0: prepare() does nothing).
    /// renderer may be null until attach(): prepare() works meanwhile, drawing does not.
    SpriteCache(SDL_Renderer* renderer, engine::Resources& resources, size_t maxBytes = kMaxBytes,
                int workers = defaultWorkers());
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// A rectangle of the raster, in its pixels.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
        friend bool operator==(const Area&, const Area&) = default;
    };
    struct Found {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  ///< every pixel of the raster is fully opaque
        int w = 0;            ///< the raster's size
        int h = 0;
        /// A large rectangle of fully opaque pixels, away from the raster's soft edges (a
        /// card's inside without its rounded corners): drawn without blending, and covering.
        Area core;
        /// What holds any pixel that is not fully transparent (and a rim): the part of the
        /// raster the texture holds, its top left at the texture's.
        Area ink;
        bool flat = false;  ///< one colour all over (a veil), so any part of it is the same
        /// Columns and rows of the ink the texture leaves out (a card's plain inside): drawn
        /// by stretching the alike ones kept before them (cutSpans).
        RasterCut cut;
        friend bool operator==(const Found&, const Found&) = default;
    };
    /// The rectangle of an ARGB8888 (or ABGR8888) surface outside which every pixel is fully
    /// transparent, grown by a rim so filtering at its edge is unchanged.
    static Area inkBox(const SDL_Surface* surface);
    /// The large opaque rectangle of an ARGB8888 (or ABGR8888) surface (empty when it would not
    /// pay).
    static Area opaqueCore(const SDL_Surface* surface);
    /// The texture for a sprite drawn at width x height screen pixels that measures rest at
    /// rest (zero: the drawn size), or null.
    Found get(const std::string& path, float width, float height, engine::Vec2 rest = {});
    /// Counts a held raster as drawn without making one: a sprite hidden under another this
    /// frame is kept for when it shows again.
    void touch(const std::string& path, float width, float height, engine::Vec2 rest = {});
    /// Whether a raster for this size is held or on its way.
    bool holds(const std::string& path, float width, float height, engine::Vec2 rest = {});
    /// Starts every listed picture that is neither held nor on its way on the workers, ahead
    /// of what is prepared: a frame that needs several new pictures (a panel's first opening)
    /// waits for the slowest, not for all of them one after another. Sizes are at rest.
    void hurry(const std::vector<engine::PictureRequest>& pictures);
    /// The SDL renderer rasters are uploaded to, for a cache made before it.
    void attach(SDL_Renderer* renderer) { renderer_ = renderer; }
    /// Where prepare(..., Keep::OnDisk) keeps its rasters between runs (none: nowhere).
    void keepOnDisk(std::optional<RasterStore> store) { store_ = std::move(store); }
    enum class Keep { InMemory, OnDisk };
    /// Queues pictures for rasterising off the main thread while they fit the budget beside
    /// what the last frame drew and what is already on its way; those already held count as
    /// just drawn. OnDisk: an SVG's raster is read from the disk store when it holds one
    /// (a start's first frame, drawn again at the next start) and kept there when made.
    void prepare(const std::vector<engine::PictureRequest>& pictures, Keep keep = Keep::InMemory);
    /// Ends a frame: uploads prepared rasters (for about kUploadMs), then drops the least
    /// recently drawn while over the budget.
    void endFrame();
    /// Waits for every queued picture and uploads it (tests, and a loading screen's end).
    void finishPrepared();

    size_t textures() const;
    size_t bytes() const { return bytes_; }
    /// Prepared rasters not uploaded yet (queued, on a worker, or waiting for a frame).
    size_t pendingBytes() const { return pendingBytes_; }
    size_t maxBytes() const { return maxBytes_; }
    /// Rasters made so far, on any thread: what a test of the cache counts.
    size_t rasterised() const { return rasterised_; }
    /// Rasters read from the disk store instead of made.
    size_t restored() const { return restored_; }
    /// Whether rasters keep only their inked part and may be drawn in parts (not on the
    /// software renderer).
    bool drawsInParts() const { return cropToInk_; }
    /// Sets it for rasters made from now on (tests draw in parts through the software one).
    void setDrawsInParts(bool on) { cropToInk_ = on; }
    /// The drawing thread's time for pictures in one frame, in ms. While it is set, rasters
    /// are only made on the workers: a frame waits for a small one while its time lasts, and
    /// a large one is uploaded in bands over the next frames; meanwhile the frame draws
    /// another size of the picture, stretched (prepare() makes small stand-ins of large
    /// pictures for this), or leaves it out. 0 (the default): every frame waits for all it
    /// draws, as screenshots and tests need.
    void setFrameBudget(double ms) { frameBudgetMs_ = ms; }
    /// Rasters uploaded per band, in pixels: each band's upload is a short, bounded stall.
    static constexpr long long kBandPixels = 256 * 1024;
    static constexpr int kStandInDivisor = 6;  ///< a stand-in's sides are the raster's over this
    static int defaultWorkers();

    /// What the drawing thread spent on pictures since the last resetCost(): making rasters
    /// itself, waiting for a worker's, and uploading them.
    struct Cost {
        double rasterMs = 0;
        double waitMs = 0;
        double uploadMs = 0;
        int made = 0;  ///< rasters made on the drawing thread
    };
    const Cost& cost() const { return cost_; }
    void resetCost() { cost_ = {}; }

private:
    struct Source {
        std::optional<std::filesystem::path> file;  ///< none: missing or unreadable
        bool svg = false;
        std::optional<engine::Vec2> size;  ///< the picture's own size
    };
    struct Raster {
        SDL_Texture* texture = nullptr;
        int w = 0;  ///< the size it serves (0 for a picture at its own size)
        int h = 0;
        size_t bytes = 0;
        long long lastUsed = 0;  ///< drawn, or asked for by prepare(): the order of eviction
        bool opaque = false;
        long long lastDrawn = -1;  ///< what a frame drew is never dropped within that frame
        int texW = 0;
        int texH = 0;
        Area core;
        Area ink;
        RasterCut cut;
        bool flat = false;
        /// A small raster of a large picture, prepared with its scene and dropped after every
        /// other raster: a panel's first frames draw it stretched, rather than nothing.
        bool standIn = false;
    };
    struct Job {
        enum class State { Queued, Running, Done } state = State::Queued;
        std::string path;
        std::filesystem::path file;
        bool svg = false;
        bool kept = false;  ///< read from and kept in the disk store
        int w = 0;          ///< the raster's size (SVG), 0 for a picture's own size
        int h = 0;
        /// Keep only the inked part once made: a raster waiting for its upload holds no
        /// empty canvas (set for prepared pictures when textures are cropped).
        bool crop = false;
        SDL_Surface* surface = nullptr;  ///< the raster, or only its ink when cropped
        bool cropped = false;
        bool cutInside = false;  ///< cropped, it may leave out a plain inside (findCut)
        RasterCut cut;           ///< what a cropped raster leaves out of its ink
        int rasterW = 0;         ///< the whole raster's size, however much of it surface holds
        int rasterH = 0;
        bool opaque = false;
        size_t bytes = 0;  ///< what its raster will take
        Area core;
        Area ink;
        bool flat = false;
        bool uploading = false;  ///< its surface is being uploaded in bands
        bool standIn = false;    ///< a small raster to draw until the full one is ready
        bool made = false;       ///< made on a worker, counted in madeBytes_ until uploaded
        bool wanted = false;     ///< drawn now (hurried, or asked for by a frame)
    };
    /// A large raster on its way to a texture, a band of rows a time.
    struct Upload {
        std::shared_ptr<Job> job;
        SDL_Texture* texture = nullptr;
        Area area;       ///< of the surface, as textureArea()
        int rows = 0;    ///< of the area, uploaded so far
        int putOff = 0;  ///< frames its texture's making was left to the next one
    };
    static constexpr int kMaxPutOff = 8;
    struct Picture {
        Source source;
        std::vector<Raster> rasters;
        std::vector<std::shared_ptr<Job>> pending;  ///< queued or on a worker
    };

    Picture& picture(const std::string& path);
    /// The raster size for a request (SVG: uniform scale of the picture, bucketed).
    void rasterSize(const Source& src, float width, float height, int& w, int& h) const;
    static bool fits(int haveW, int haveH, int wantW, int wantH);
    /// Makes the job's raster, or reads it from the store; false when it was read.
    static bool rasterise(Job& job, const std::optional<RasterStore>& store);
    static void make(Job& job);
    /// Counts a rasterise() as made or restored.
    void counted(bool made);
    /// Takes a queued job off the queue and makes it on the calling (drawing) thread; `lock`
    /// holds the queue's mutex and is released before the raster is made.
    void makeHere(Job& job, std::unique_lock<std::mutex>& lock, Clock::time_point started);
    std::optional<Found> adopt(Picture& pic, Job& job);
    /// The job's surface as a texture (the surface is freed); null when it fails.
    Found upload(Picture& pic, const Job& job);
    /// Keeps an uploaded texture as the job's raster (the surface is freed).
    Found keep(Picture& pic, const Job& job, SDL_Texture* texture, const Area& ink, size_t bytes);
    /// A job for the picture at w x h, counted as on its way (not queued yet).
    std::shared_ptr<Job> newJob(Picture& pic, const std::string& path, int w, int h, size_t bytes);
    static bool hasStandIn(const Picture& pic);
    /// A stand-in job for the picture's raster of w x h, counted as on its way (not queued).
    std::shared_ptr<Job> newStandIn(Picture& pic, const std::string& path, int w, int h);
    /// Has the picture's stand-in made first of all its jobs, and uploads it once made,
    /// waiting for it while the frame's time for pictures lasts.
    void readyStandIn(Picture& pic, const std::string& path, int w, int h);
    /// The part of the job's raster a texture holds.
    Area inkOf(const Job& job) const;
    /// What of the job's surface goes into its texture: the ink, or all of a cropped surface.
    Area textureArea(const Job& job) const;
    /// Uploads bands of uploads_ until `untilMs` has passed (negative: all of them).
    void uploadBands(Clock::time_point start, double untilMs);
    /// Whether a raster of w x h pixels (0: a picture's own size) is too large to make or
    /// upload within a frame.
    static bool large(int w, int h) { return static_cast<long long>(w) * h >= kStripPixels; }
    /// get() in a budgeted frame: never makes a raster on this thread.
    Found budgeted(Picture& pic, const std::string& path, int w, int h);
    /// What a frame draws for a picture whose raster of width w is not ready: another size
    /// of it (its stand-in among them), or nothing.
    Found standIn(Picture& pic, int w);
    double spentMs() const { return cost_.rasterMs + cost_.waitMs + cost_.uploadMs; }
    void work(std::stop_token stop);
    /// A job's raster is uploaded or dropped: it no longer counts against what the workers
    /// may make.
    void settle(Job& job);
    /// Frees an uploaded raster on a worker: unmapping a full-screen one takes the drawing
    /// thread a couple of milliseconds, the first frame's among them.
    void release(SDL_Surface* surface);
    /// Drops the least recently drawn, never what this frame drew, until `room` more fits.
    void evict(size_t room = 0);

    SDL_Renderer* renderer_;
    engine::Resources& resources_;
    std::shared_ptr<SdlLibraries> libraries_;
    size_t maxBytes_;
    bool cropToInk_ = true;
    bool cutsInsides_ = true;  ///< not on the software renderer, whose copies round to pixels
    double frameBudgetMs_ = 0;
    std::vector<Upload> uploads_;
    std::unordered_map<std::string, Picture> pictures_;
    size_t bytes_ = 0;
    size_t pendingBytes_ = 0;
    long long frame_ = 0;
    std::atomic<size_t> rasterised_ = 0;
    std::atomic<size_t> restored_ = 0;
    std::optional<RasterStore> store_;  ///< set before prepare() and not changed while it works
    Cost cost_;

    std::mutex mutex_;
    std::condition_variable_any wake_;  ///< a job queued, or stop
    std::condition_variable done_;      ///< a job finished
    std::deque<std::shared_ptr<Job>> queue_;
    size_t rasterisingBytes_ = 0;  ///< what the workers are making now
    size_t madeBytes_ = 0;         ///< what the workers made that is not uploaded yet
    int rasterising_ = 0;
    std::vector<std::shared_ptr<Job>> finished_;
    std::vector<SDL_Surface*> spent_;  ///< uploaded rasters for a worker to free
    std::vector<std::jthread> workers_;
};

}  // namespace bellacove::engine::sdl
