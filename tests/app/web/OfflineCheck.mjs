// Checks that the page starts again with no network once it has loaded: it
// loads the page, waits until the site's service worker controls it, cuts the
// network, loads the page again and wants both windows shown and a Draw that
// draws. Launching the browser and serving the site are left to the caller.
//
// offlineCheck(browser, url, stopServer) -> {ok, reason}
//   browser     a puppeteer Browser (Chromium or Firefox)
//   url         the site's address, as tools/serve-web.mjs serves it
//   stopServer  optional: an async function that stops serving the site, the
//               real cut; without it the browser sets the page offline
//               (seen working in Chromium and Firefox)

const timeout = 20000;

// The two windows shown, with their captions, and the panel's Draw button.
async function windowsShown(page) {
  await page.waitForFunction(() => {
    const titles = [...document.querySelectorAll('.form')]
      .filter((form) => !form.hidden)
      .map((form) => form.querySelector('.title')?.textContent);
    const draw = [...document.querySelectorAll('button')].some((b) => b.textContent === 'Draw');
    return titles.includes('Control Panel') && titles.includes('Graphic Plane') && draw;
  }, { timeout });
}

// The plane's canvas holds something other than white: the program ran.
// (Before its first paint the canvas is sized and clear: nothing drawn.)
function drawn() {
  const canvas = document.querySelector('.form canvas');
  if (!canvas || !canvas.width) return false;
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i + 3] !== 0 && (data[i] !== 255 || data[i + 1] !== 255 || data[i + 2] !== 255)) return true;
  }
  return false;
}

async function clickDraw(page) {
  const buttons = await page.$$('button');
  for (const button of buttons) {
    if (await button.evaluate((b) => b.textContent === 'Draw')) return button.click();
  }
  throw new Error('no Draw button');
}

export async function offlineCheck(browser, url, stopServer) {
  const page = await browser.newPage();
  let offline = false;
  let step = 'the first load';
  try {
    await page.goto(url, { waitUntil: 'load', timeout });
    await windowsShown(page);
    // The worker registers after the load; it controls the page once it has
    // filled its cache and claimed it.
    const controlled = await page.evaluate((ms) => {
      const workers = navigator.serviceWorker;
      if (!workers) return Promise.resolve('no service workers in this browser');
      return new Promise((done) => {
        if (workers.controller) return done('');
        workers.addEventListener('controllerchange', () => done(''), { once: true });
        setTimeout(() => done('no worker took control of the page'), ms);
      });
    }, timeout);
    if (controlled) return { ok: false, reason: controlled };

    step = 'cutting the network';

    if (stopServer) {
      await stopServer();
      const reached = await fetch(url).then(() => true, () => false);
      if (reached) return { ok: false, reason: 'the site is still served after stopServer' };
    } else {
      await page.setOfflineMode(true);
      offline = true;
    }

    step = 'the load with no network';
    await page.reload({ waitUntil: 'load', timeout });
    await windowsShown(page);
    if (!(await page.evaluate(() => !!navigator.serviceWorker.controller))) {
      return { ok: false, reason: 'the page came back without its worker' };
    }
    if (await page.evaluate(drawn)) return { ok: false, reason: 'the plane is drawn before any Draw' };
    await clickDraw(page);
    const drew = await page.waitForFunction(drawn, { timeout: 5000 }).then(() => true, () => false);
    return drew ? { ok: true, reason: 'started again with no network: both windows, and Draw drew' }
                : { ok: false, reason: 'Draw drew nothing on the plane with no network' };
  } catch (error) {
    return { ok: false, reason: `${step}: ${error.message ?? error}` };
  } finally {
    if (offline) await page.setOfflineMode(false).catch(() => {});
    await page.close().catch(() => {});
  }
}
